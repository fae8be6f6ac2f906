"""What a UI text needs to stay inside its rect whatever it is given: names of
16 characters, 9-digit numbers, the longest entry of either string table. The
text shrinks towards six tenths of its size (never below 10) and ends in an
ellipsis if it still does not fit."""


def fitted(size):
    return {"bestFit": True, "minSize": max(10, round(size * 0.6)), "ellipsis": True}
