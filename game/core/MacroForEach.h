/*
 * Expands a macro once per argument and joins the results with commas, so EWG_PP_FOR_EACH(F, c, a,
 * b) becomes F(c, a), F(c, b). The arguments are counted, the count is pasted onto EWG_PP_FE_, and
 * the macro so named handles the first argument and passes the rest to the next lower one.
 */
#pragma once
// A for-each over macro arguments (up to 24), used to list the columns of a row once.

#define EWG_PP_CAT(a, b) EWG_PP_CAT_(a, b)
// Operands of ## are not expanded first, so the paste needs this second step; done directly, it
// would glue on the name EWG_PP_COUNT instead of its number.
#define EWG_PP_CAT_(a, b) a##b

#define EWG_PP_COUNT(...)                                                                                    \
    EWG_PP_COUNT_(__VA_ARGS__, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, \
                  3, 2, 1)
// The arguments push the falling numbers to the right, and the one landing on n is the count: with
// three arguments, 24 down to 4 fill _4 to _24 and n is 3.
#define EWG_PP_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                      _20, _21, _22, _23, _24, n, ...)                                                      \
    n

#define EWG_PP_FOR_EACH(m, ctx, ...) EWG_PP_CAT(EWG_PP_FE_, EWG_PP_COUNT(__VA_ARGS__))(m, ctx, __VA_ARGS__)
#define EWG_PP_FE_1(m, c, x) m(c, x)
#define EWG_PP_FE_2(m, c, x, ...) m(c, x), EWG_PP_FE_1(m, c, __VA_ARGS__)
#define EWG_PP_FE_3(m, c, x, ...) m(c, x), EWG_PP_FE_2(m, c, __VA_ARGS__)
#define EWG_PP_FE_4(m, c, x, ...) m(c, x), EWG_PP_FE_3(m, c, __VA_ARGS__)
#define EWG_PP_FE_5(m, c, x, ...) m(c, x), EWG_PP_FE_4(m, c, __VA_ARGS__)
#define EWG_PP_FE_6(m, c, x, ...) m(c, x), EWG_PP_FE_5(m, c, __VA_ARGS__)
#define EWG_PP_FE_7(m, c, x, ...) m(c, x), EWG_PP_FE_6(m, c, __VA_ARGS__)
#define EWG_PP_FE_8(m, c, x, ...) m(c, x), EWG_PP_FE_7(m, c, __VA_ARGS__)
#define EWG_PP_FE_9(m, c, x, ...) m(c, x), EWG_PP_FE_8(m, c, __VA_ARGS__)
#define EWG_PP_FE_10(m, c, x, ...) m(c, x), EWG_PP_FE_9(m, c, __VA_ARGS__)
#define EWG_PP_FE_11(m, c, x, ...) m(c, x), EWG_PP_FE_10(m, c, __VA_ARGS__)
#define EWG_PP_FE_12(m, c, x, ...) m(c, x), EWG_PP_FE_11(m, c, __VA_ARGS__)
#define EWG_PP_FE_13(m, c, x, ...) m(c, x), EWG_PP_FE_12(m, c, __VA_ARGS__)
#define EWG_PP_FE_14(m, c, x, ...) m(c, x), EWG_PP_FE_13(m, c, __VA_ARGS__)
#define EWG_PP_FE_15(m, c, x, ...) m(c, x), EWG_PP_FE_14(m, c, __VA_ARGS__)
#define EWG_PP_FE_16(m, c, x, ...) m(c, x), EWG_PP_FE_15(m, c, __VA_ARGS__)
#define EWG_PP_FE_17(m, c, x, ...) m(c, x), EWG_PP_FE_16(m, c, __VA_ARGS__)
#define EWG_PP_FE_18(m, c, x, ...) m(c, x), EWG_PP_FE_17(m, c, __VA_ARGS__)
#define EWG_PP_FE_19(m, c, x, ...) m(c, x), EWG_PP_FE_18(m, c, __VA_ARGS__)
#define EWG_PP_FE_20(m, c, x, ...) m(c, x), EWG_PP_FE_19(m, c, __VA_ARGS__)
#define EWG_PP_FE_21(m, c, x, ...) m(c, x), EWG_PP_FE_20(m, c, __VA_ARGS__)
#define EWG_PP_FE_22(m, c, x, ...) m(c, x), EWG_PP_FE_21(m, c, __VA_ARGS__)
#define EWG_PP_FE_23(m, c, x, ...) m(c, x), EWG_PP_FE_22(m, c, __VA_ARGS__)
// A higher limit needs another macro here, one more parameter before n and a 25 at the head of the
// number list.
#define EWG_PP_FE_24(m, c, x, ...) m(c, x), EWG_PP_FE_23(m, c, __VA_ARGS__)
