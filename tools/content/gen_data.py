#!/usr/bin/env python3
"""Writes the configuration asset assets/Resources/AssetsBundle/Data.json.

The rows are made here from a few rules (the level curve, gun classes, price
steps) so a balance change is one edit; the output is deterministic and is
committed so content changes can be reviewed. Run: tools/content/gen_data.py
"""
import hashlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from strings import STRINGS  # noqa: E402

KEY = {k: i for i, (k, _, _) in enumerate(STRINGS)}


def token(seed, n=6):
    # Attribution tokens look like short random ids; derive them from a name so they never change.
    h = hashlib.sha1(seed.encode()).hexdigest()
    alphabet = "abcdefghijklmnopqrstuvwxyz0123456789"
    return "".join(alphabet[int(h[i * 2:i * 2 + 2], 16) % len(alphabet)] for i in range(n))


def f(x):
    # Numbers that read well in the asset: floats with at most 3 decimals.
    return round(float(x), 3)


# ---------------------------------------------------------------- guns
PISTOL, RIFLE, SMG, SHOTGUN, SNIPER = 100000, 100001, 100002, 100003, 100004
# (model, class, display name, grade, dps, interval, clip, reload)
GUNS = [
    ("AR_15", RIFLE, "AR-15", 2, 58, 0.12, 30, 2.1),
    ("AUG", RIFLE, "AUG", 3, 70, 0.11, 30, 2.2),
    ("FNF2000", RIFLE, "F2000", 3, 74, 0.10, 30, 2.3),
    ("AK47", RIFLE, "AK-47", 2, 64, 0.13, 30, 2.4),
    ("M9", PISTOL, "M9", 1, 30, 0.30, 15, 1.3),
    ("SCAR", RIFLE, "SCAR-H", 3, 80, 0.12, 25, 2.4),
    ("M10", SMG, "M10", 2, 52, 0.07, 32, 1.8),
    ("MG34", RIFLE, "MG 34", 4, 110, 0.09, 75, 4.2),
    ("XM8", RIFLE, "XM8", 3, 76, 0.10, 30, 2.2),
    ("G36", RIFLE, "G36", 2, 62, 0.11, 30, 2.2),
    ("G362", RIFLE, "G36 Elite", 4, 96, 0.10, 35, 2.1),
    ("Kar98K", SNIPER, "Kar98k", 3, 90, 1.30, 5, 3.0),
    ("XDM", PISTOL, "XDM", 1, 28, 0.32, 13, 1.2),
    ("M4A1", RIFLE, "M4A1", 1, 46, 0.12, 30, 2.0),
    ("UMP9", SMG, "UMP9", 2, 55, 0.08, 30, 1.9),
    ("AWM", SNIPER, "AWM", 4, 130, 1.50, 5, 3.4),
    ("M249", RIFLE, "M249", 4, 120, 0.08, 100, 4.5),
    ("M1216", SHOTGUN, "M1216", 3, 95, 0.60, 16, 3.2),
    ("M870", SHOTGUN, "M870", 2, 78, 0.90, 6, 2.8),
    ("M3S90", SHOTGUN, "M3 Super 90", 3, 88, 0.80, 7, 3.0),
]


def gun_rows():
    rows = []
    for i, (model, prop, name, grade, dps, interval, clip, reload) in enumerate(GUNS):
        gid = i + 1
        per_shot = (interval * clip + reload) * dps / clip
        rows.append({
            "ID": gid, "gunType": 100000 + i, "gunProp": prop, "HeroesName": name,
            "Damage": f(per_shot), "Interval": f(interval), "BulletCount": clip, "remineBullet": clip,
            "FirePointNum": 1, "Hand": 1, "Dps": f(dps), "Number": 1,
            "DamageAdd": f(per_shot * 0.04), "BulletAdd": f(max(1.0, clip * 0.1) if prop != SNIPER else 0.5),
            "MoneyAdd": 60 * grade, "Money": 200 * grade, "Unlock": [0, 2000, 6000, 15000, 40000][grade],
            "DamageMoney": 300 * grade, "DamageMoneyAdd": 80 * grade, "ReloadTime": f(reload), "Grade": grade,
        })
    return rows


# ---------------------------------------------------------------- levels
SECTIONS = ["Desert", "Harbor", "Downtown", "Snowfield", "Jungle", "Valley", "Ridge", "Outpost", "Desert", "Harbor"]
GUN_BY_CLASS = {RIFLE: [14, 1, 4, 10, 2, 9, 6, 11, 8, 17], SNIPER: [12, 16], SHOTGUN: [19, 20, 18]}


def scene_rows():
    rows = []
    for s in range(136):
        pos = s % 15  # place inside its 15-level section
        section = s // 15
        special = None
        if s > 0 and pos == 5:
            special = 0  # ChaiDan: bombs to defuse
        elif s > 0 and pos == 11:
            special = 1  # ZhiLiao: keep the wounded ally alive
        npc_type = 2
        if s > 0 and pos == 8:
            npc_type = 0  # gold rush
        elif s > 0 and pos == 13:
            npc_type = 1  # drone attack
        hp = 60 * (1.055 ** s)
        atk = 4 * (1.045 ** s)
        # The recommended gun is shown by its name: a bare number would be read as a string-table key.
        rec_id = GUN_BY_CLASS[RIFLE][min(section, 9)]
        if pos in (3, 12):
            rec_id = GUN_BY_CLASS[SNIPER][section % 2]
        elif pos in (6, 9):
            rec_id = GUN_BY_CLASS[SHOTGUN][section % 3]
        elif s == 0:
            rec_id = 13
        rec_gun = GUNS[rec_id - 1][2]
        rows.append({
            "Scene": s, "elude": f(min(9, 2 + section)), "SceneName": SECTIONS[min(section, 9)],
            "Gold": 150 + 35 * s + (300 if npc_type == 0 else 0), "Diamond": 2 + s // 10,
            "Hp": f(hp), "Attack": f(atk), "SnipeCount": 0 if s < 3 else 1 + s // 30,
            "GrenadeProbability": 1 if s >= 3 and s % 2 == 1 else 0,
            # A drone level turns every enemy into a drone once the roles are
            # handed out, and a hand-out that runs out of enemies stops before
            # that: its shield and rocket roles would only use enemies up.
            "DunPai": 0 if s < 4 or npc_type == 1 else min(4, 1 + s // 25),
            "HuoJianPao": 0 if s < 7 or npc_type == 1 else min(3, 1 + s // 40),
            "UAV": (3 + s // 30) if npc_type == 1 else (0 if s < 10 else min(2, s // 50)),
            "SceneDesA": KEY["Scene5"] if special == 0 else KEY["Scene11"] if special == 1 else KEY["ENEMY"],
            "SceneDesB": KEY["Scene5_1"] if special == 0 else KEY["Scene11_1"] if special == 1 else KEY["WaveTarget"],
            "SceneType": 1 if special is not None else 0,
            "Type": special if special is not None else 2,
            "GameType": npc_type,
            # Minutes on the bomb's clock; healing levels have none but keep the same figure.
            "WaveTime": 2 if special is not None else 0,
            "RecommendGUN": rec_gun,
            "RecommendATK": int(round(atk * 40 + hp * 0.5)),
            "WaveID": s,
        })
    return rows


# ---------------------------------------------------------------- meta-game
MISSIONS = [
    ("LEVEL", 3, "Complete 3 levels", "完成3个关卡", 300, "Gold"),
    ("TURN", 1, "Spin the prize wheel once", "转动一次幸运转盘", 5, "Diamonds"),
    ("KILL", 50, "Defeat 50 enemies", "击败50名敌人", 400, "Gold"),
    ("UPGRADE", 2, "Upgrade your gear 2 times", "升级装备2次", 300, "Gold"),
    ("NORMAL", 2, "Win 2 normal levels", "赢得2个普通关卡", 250, "Gold"),
    ("HARD", 1, "Win a hard level", "赢得1个困难关卡", 10, "Diamonds"),
    ("HERO", 1, "Win a hero level", "赢得1个英雄关卡", 10, "Diamonds"),
    ("ONLINE", 2, "Collect idle gold 2 times", "领取2次挂机金币", 200, "Gold"),
    ("OPENBOX", 1, "Open a crate", "打开1个宝箱", 5, "Diamonds"),
    ("WATCHAD", 2, "Watch 2 videos", "观看2个视频", 10, "Diamonds"),
    ("TALENT", 1, "Upgrade a talent", "升级1次天赋", 300, "Gold"),
    ("EQUIP", 1, "Merge equipment once", "合成1次装备", 5, "Diamonds"),
]


def mission_rows():
    return [{"ID": i + 1, "Content": en, "Target": t, "English": en, "Chinese": cn, "AwardNum": n,
             "AwardType": kind, "Title": title}
            for i, (title, t, en, cn, n, kind) in enumerate(MISSIONS)]


EQUIP_KINDS = [("Hp", [4, 8, 14, 22]), ("Power", [3, 6, 10, 16]), ("Crit", [5, 10, 18, 28]),
               ("Clip", [4, 8, 12, 18]), ("Gold", [5, 10, 15, 25]), ("Dodge", [2, 4, 7, 11])]


def equip_rows():
    rows = []
    for kind, (name, adds) in enumerate(EQUIP_KINDS):
        for tier in range(4):
            rows.append({"ID": 4 * kind + tier + 1, "EquipName": f"{name}{tier + 1}", "Bei": f(1 + 0.5 * tier),
                         "Add": f(adds[tier]), "Max": 10, "Rate": tier + 1})
    return rows


SKILLS = [
    (100000, "20", "30+10", "Heal {0}% health", "恢复{0}%生命"),
    (100001, "30", "30+10", "Max health +{0}%", "生命上限+{0}%"),
    (100002, "15", "30+10", "Damage +{0}%", "伤害+{0}%"),
    (100003, "50", "20+10", "Gold +{0}%", "金币+{0}%"),
    (100004, "25", "25+10", "Clip +{0}%", "弹夹+{0}%"),
    (100005, "10", "20+5", "Dodge +{0}%", "闪避+{0}%"),
    (100006, "5|10", "10+5", "{0}% chance of an instant kill", "{0}%几率秒杀"),
]

PARTICLES = []
for i in range(23):
    pid = i + 1
    kind = ["Gold", "Diamond", "Video"][i % 3]
    target = {"Gold": 2000 + 1500 * i, "Diamond": 50 + 20 * i, "Video": 3 + i // 6}[kind]
    PARTICLES.append({"ID": pid, "Name": f"Muzzle{pid:02d}", "Type": kind, "Target": target, "Power": 2 + i})

TALENTS = [("Health", "HP", 5, 500, 250, 20), ("Crit", "Crit", 3, 600, 300, 20), ("Clip", "Clip", 4, 600, 300, 20),
           ("Damage", "Damage", 3, 800, 400, 20), ("Gold", "Gold", 5, 500, 250, 20),
           ("Dodge", "Dodge", 2, 1000, 500, 20)]

BOXES = [
    # id, des, probability, machinery, equip, diamond, cards, open minutes, speed-up minutes, diamonds, box probability
    (1, "Supply crate", 60, "2*4", "1*2", "5*10", "2*4", 30, 10, 20, 60),
    (2, "Elite crate", 30, "4*8", "1*3", "10*20", "3*5", 120, 30, 50, 30),
    (3, "Legendary crate", 10, "8*15", "2*4", "20*40", "4*6", 480, 60, 120, 10),
]

COUNTRIES = [("us", 12.0), ("gb", 9.0), ("de", 8.5), ("fr", 7.5), ("ca", 9.5), ("au", 9.0), ("jp", 10.0),
             ("kr", 7.0), ("cn", 3.0), ("tw", 5.0), ("hk", 5.5), ("sg", 6.0), ("br", 2.0), ("mx", 2.2),
             ("ru", 2.5), ("in", 1.0), ("id", 1.2), ("th", 1.5), ("vn", 1.0), ("ph", 1.1), ("tr", 1.8),
             ("es", 5.0), ("it", 5.0), ("nl", 7.0), ("se", 7.5), ("no", 8.0), ("dk", 7.5), ("fi", 6.5),
             ("pl", 3.0), ("ua", 1.2), ("ar", 1.8), ("cl", 2.0), ("co", 1.5), ("za", 2.0), ("eg", 0.8),
             ("sa", 4.0), ("ae", 5.0), ("my", 2.0), ("nz", 8.0), ("ch", 9.0), ("at", 7.0), ("be", 7.0)]

NPC_NAMES = ["Viper", "Ghost", "Hammer", "Jackal", "Raven", "Cobra", "Wolf", "Falcon", "Bishop", "Crow",
             "Mako", "Brick", "Dozer", "Scar", "Rook", "Hyena", "Talon", "Grizzly", "Shade", "Mantis",
             "Bolt", "Fang", "Sarge", "Blaze", "Kodiak", "Lynx", "Drifter", "Nomad", "Hex", "Tank"]

GUIDE = [  # id, shape, chains on, text key, target tag, name
    (1, 0, 0, "GUIDE1", 1, "start_first_level"),
    (2, 1, 1, "GUIDE2", 2, "look_at_new_gun"),
    (3, 0, 1, "GUIDE3", 3, "equip_new_gun"),
    (4, 0, 0, "GUIDE4", 4, "start_with_new_gun"),
    # The crate step asks for the crate; the next one points at the first card of its
    # reveal, where the reveal's own hint says the same.
    (5, 1, 1, "Open_Box", 5, "claim_timed_crate"),
    (6, 0, 0, "OpenClick", 6, "open_crate"),
]

# Ads rewarded rows carry "AD" in their token, so the platform exchange keeps them.
ATTRIBUTION = [l.split() for l in """
700000 AD_BalanceMultiAward
700001 AD_PrizeAward
700002 AD_GetOfflineReward
700003 AD_ParShopVideo
700004 AD_NormalTaskDouble
700005 AD_OfflineLevelUp
700006 AD_TaskBoxDouble
700007 AD_Store_AdDaimond
700008 AD_Store_AdBox
700009 AD_Store_AdGold
700010 AD_StoreOpenBox
700011 AD_1OpenBoxAddSpeed
700012 AD_2OpenBoxAddSpeed
700013 AD_3OpenBoxAddSpeed
700014 AD_OfflineEarningsDouble
700015 AD_Main0BoxAwaredAd
700016 AD_Main1BoxAwaredAd
700017 AD_Main2BoxAwaredAd
700018 AD_UIGetGoldPanel
700019 AD_AdCutWeapon
700020 AD_Isresurgence
700021 AD_OpenParadrop
700022 AD_SingInDouble
700023 ad
700024 TaskButton
700025 WeaponUpgradeSuccessfully
700026 ClickOnlineRewards
700027 DiaOpenSeniorBox
700028 CoinsRevive
700029 DailyCheck
700030 DailyReward
700031 WeaponUpgradeFailed
700032 EnterHeroMode
700033 PrizeButton
700034 FreeSeniorBox
700035 FirstEnterGame
700036 FreeReward
700037 FreeRotatePrize
700038 GoldOpen3Box
700039 GoldOpenBox
700040 HelpSkill
700041 LockGun
700042 open
700043 payment
700044 StoreButton
700045 PurchaseSkillGrid
700046 guide_step
700047 RankingReward
700048 CutWeapon
700049 set_player_id
700050 stage_end
700051 stage_start
700052 UserSkill
700053 WeaponStrengThening
700054 SyntheticEquipment
700055 pay_fail
700056 deeplink
700057 ClickOfflineRewards
700058 RotatePrize
700059 DictButton
700060 BuildGunBtn
700061 UnlockPrize
700062 RollDice
700063 Ad_GetDice
700064 Ad_GetGun
700065 Ad_UpgradeSkill
700066 Ad_FreshPrizePool
700067 Ad_GetDoubleReward_Gold
700068 Ad_GetDoubleReward_Diamond
700069 Ad_GetDoubleReward_wheel
700070 Ad_GetDoubleReward_dice
700071 Ad_GetDoubleReward_Adticket
700072 Ad_AdDiamond
""".split("\n") if l.strip()]


def event_rows():
    events, android, ios = [], [], []
    for value, name in ATTRIBUTION:
        v = int(value)
        # The "id" text some events send: a readable name of the placement.
        des = name[3:] if name.startswith("AD_") else name[3:] if name.startswith("Ad_") else name
        ad_row = name.startswith("AD_") or name.startswith("Ad_")
        tok = ("AD" + token("ad-" + name, 4)) if ad_row else token("ev-" + name)
        events.append({"ToKen": tok, "EventName": v, "Des": des})
        android.append({"ToKen": token("android-" + name), "EventName": v, "TokenIOS": token("ios-" + name)})
        ios.append({"ToKen": token("ios-" + name), "EventName": v})
    return events, android, ios


PURCHASES = [
    ("ew.diamonds.small", "0.99", 1, 100, 0, 0, "", ""),
    ("ew.diamonds.medium", "4.99", 1, 600, 0, 0, "", ""),
    ("ew.diamonds.large", "9.99", 1, 1400, 0, 0, "", ""),
    ("ew.pack.starter", "2.99", 0, 200, 1, 5000, "5", "6"),
    ("ew.pack.elite", "7.99", 0, 500, 2, 20000, "13|17", "16"),
]


def item_rows():
    rows = [
        {"ItemName": "SmallBox", "Name": KEY["SmallBox"], "RGB": "120,200,255", "Level": "0",
         "Des": str(KEY["Open_Box"]), "WeaponDes": "", "EquipDes": "", "Type": "Box", "icon": "SmallBox"},
        {"ItemName": "BigBox", "Name": KEY["BigBox"], "RGB": "255,190,40", "Level": "0",
         "Des": str(KEY["Open_Box"]), "WeaponDes": "", "EquipDes": "", "Type": "Box", "icon": "BigBox"},
    ]
    class_key = {RIFLE: "Automatic_rifle", SMG: "Automatic_rifle", PISTOL: "Weapon", SNIPER: "Sniper_rifle",
                 SHOTGUN: "Shotgun"}
    colours = ["255,255,255", "120,220,120", "90,160,255", "190,110,255", "255,170,40"]
    for i, (model, prop, name, grade, *_rest) in enumerate(GUNS):
        rows.append({"ItemName": model, "Name": KEY[class_key[prop]], "RGB": colours[grade], "Level": str(grade),
                     "Des": name, "WeaponDes": f"{KEY['Damage']}:+{5 * grade}%", "EquipDes": "", "Type": "Weapon",
                     "icon": model})
    kind_key = ["HP", "Damage", "CritDamage", "Clip", "COIN", "Defence"]
    for e in equip_rows():
        kind, tier = (e["ID"] - 1) // 4, (e["ID"] - 1) % 4
        rows.append({"ItemName": e["EquipName"], "Name": KEY[kind_key[kind]], "RGB": colours[tier + 1],
                     "Level": str(tier + 1), "Des": "Lv.1", "WeaponDes": "",
                     "EquipDes": f"{KEY[kind_key[kind]]}:+{int(e['Add'])}%", "Type": "Equip", "icon": e["EquipName"]})
    return rows


def build():
    events, android, ios = event_rows()
    db = {
        "strTableCN": [cn for _, _, cn in STRINGS],
        "strTableEN": [en for _, en, _ in STRINGS],
        "gunData": gun_rows(),
        "npcNames": [{"ID": i + 1, "Name": n} for i, n in enumerate(NPC_NAMES)],
        "aniDatas": [{"Name": m, "MoveSpeed": f(s), "AniRate": f(a), "Rate": 1.0}
                     for m, s, a in [(0, 1.6, 1.0), (1, 3.8, 1.2), (2, 3.0, 1.0), (3, 0.0, 1.0), (4, 1.0, 1.0),
                                     (5, 1.6, 1.0)]],
        "sceneDatas": scene_rows(),
        "missionDatas": mission_rows(),
        "signInDatas": [{"ID": i + 1, "Type": "Diamond", "Num": n} for i, n in enumerate([10, 15, 20, 25, 30, 40, 80])],
        "prizeDatas": [{"ID": i + 1, "Type": t, "Num": n, "Ro": 60 * i}
                       for i, (t, n) in enumerate([("Gold", 500), ("Diamond", 10), ("Ticket", 1), ("Gold", 1500),
                                                   ("Diamond", 30), ("Gold", 3000)])],
        "armorDatas": [
            {"ID": 1, "ArmorType": "Helmet", "ArmorName": "Combat helmet", "Hp": 15, "Percentage": 5,
             "icon": "Helmet", "Upgrade": 300, "PriceAdd": 150},
            {"ID": 2, "ArmorType": "Armor", "ArmorName": "Plate carrier", "Hp": 25, "Percentage": 8,
             "icon": "Armor", "Upgrade": 450, "PriceAdd": 200},
        ],
        "diffDatas": [{"ID": 1, "Init": 1.0, "Add": 0.05, "Reduce": 0.1, "ALimit": 1.5, "RLimit": 0.7,
                       "LevelUpReduce": 0.05}],
        "offlineDatas": [{"ID": lv, "Income": f(60 + 12 * lv + 0.35 * lv ** 2)} for lv in range(1, 101)],
        "particleDatas": PARTICLES,
        "talentDatas": [{"ID": i + 1, "Name": n, "Type": t, "Add": a, "Money": m, "AddMoney": am, "LevelLimit": ll}
                        for i, (n, t, a, m, am, ll) in enumerate(TALENTS)],
        "equipDatas": equip_rows(),
        "skillDatas": [{"ID": i + 1, "Type": t, "Probability": p, "Number": n, "Des": en, "des": cn}
                       for i, (t, n, p, en, cn) in enumerate(SKILLS)],
        "boxDatas": [{"ID": b[0], "des": b[1], "Probability": b[2], "Machinery": b[3], "Equip": b[4], "Diamond": b[5],
                      "RewardCount": b[6], "OpenTime": f(b[7]), "AccelerationTime": f(b[8]),
                      "DiamondOpenCount": b[9], "Boxprobability": b[10]} for b in BOXES],
        # Row 1: the gun handed out on level 2 (the AR-15). Row 2 is matched against the pending timed
        # reward id, which stays 0, so 0 makes the guide's free crate on level 3 happen.
        "newBehaviourScripts": [{"ID": 1, "AwardID": 1}, {"ID": 2, "AwardID": 0}],
        "noviceGuideDatas": [{"ID": i, "NoviceType": shape, "IsNext": nxt, "AwaredID": 0, "Des": KEY[des],
                              "Tag": tag, "NovDes": name} for i, shape, nxt, des, tag, name in GUIDE],
        "iOSEvntDatas": ios,
        "androidEvntDatas": android,
        "eventDatas": events,
        "purchasers": [{"Code": c, "Price": p, "PurchasinType": t, "DiaCount": d, "SeniorBox": sb, "GoldCount": g,
                        "EquipID": e, "GunID": gun} for c, p, t, d, sb, g, e, gun in PURCHASES],
        "iPDatas": [{"CPM0": f(c), "country_code": cc, "upper_country_code": cc.upper()} for cc, c in COUNTRIES],
        "itemDatas": item_rows(),
    }
    return db


def main():
    root = os.path.dirname(os.path.dirname(HERE))
    out = os.path.join(root, "assets", "Resources", "AssetsBundle", "Data.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    text = json.dumps(build(), ensure_ascii=False, indent=1) + "\n"
    with open(out, "w", encoding="utf-8") as fh:
        fh.write(text)
    print(out)


if __name__ == "__main__":
    main()
