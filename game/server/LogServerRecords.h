#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/JsonRecord.h"

// The request bodies of the game-server client. Members are written in this
// order; an empty optional is written as null.

// A free-form event, sent under the key "event".
struct NeedSend {
    std::optional<std::string> name;
    std::string uid;
    std::string uid_field;
    std::string app_name;
    std::string phone_platform;
    int value = 0;
    int income = 0;
    std::optional<std::string> version;
    std::int64_t created = 0;
    std::optional<std::string> adid;
    std::optional<std::string> idfa;
    std::optional<std::string> imei;
    std::optional<std::string> ad_platform;
    std::optional<std::string> android_id;
    std::optional<std::string> type;
};
EW_RECORD(NeedSend, name, uid, uid_field, app_name, phone_platform, value, income, version, created, adid,
          idfa, imei, ad_platform, android_id, type)

// The stage record's custom part: nothing yet, written as {}.
struct ZiDingYi {};
// A record without members (the macro needs at least one).
[[maybe_unused]] inline void ew_record_tag(const ZiDingYi*) {}
template <class J>
void ew_record_write(J&, const ZiDingYi&) {}
template <class J>
void ew_record_read(const J&, ZiDingYi&) {}

// A finished battle, sent under the key "stage".
struct Stage {
    std::string sid;
    std::string uid;
    std::string app_name;
    std::string uid_field;
    std::int64_t created = 0;
    std::string phone_platform;
    std::optional<std::string> stage_version;
    int time = 0;
    int result = 0;
    ZiDingYi custom;
};
EW_RECORD(Stage, sid, uid, app_name, uid_field, created, phone_platform, stage_version, time, result, custom)

// The body of every rank-server request; all texts. The flag doubles as the country.
struct PlayrData {
    std::string app;
    std::optional<std::string> device_id;
    std::string rank_name;
    std::string score;
    std::string name;
    std::string avatar;
    std::string country;
    PlayrData(std::string app_, std::optional<std::string> device, std::string rankName, std::string score_,
              std::string name_, std::string avatar_)
        : app(std::move(app_)),
          device_id(std::move(device)),
          rank_name(std::move(rankName)),
          score(std::move(score_)),
          name(std::move(name_)),
          avatar(std::move(avatar_)),
          country(avatar) {}
};
EW_RECORD(PlayrData, app, device_id, rank_name, score, name, avatar, country)
