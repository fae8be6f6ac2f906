#pragma once
// The one preprocessor for-each, for the places that list a type's members
// once and derive the rest (saved records, table rows, prefab field lists):
//
//   EW_FOR_EACH(m, ctx, a, b, c)       → m(ctx, a) m(ctx, b) m(ctx, c)
//   EW_FOR_EACH_LIST(m, ctx, a, b, c)  → m(ctx, a), m(ctx, b), m(ctx, c)
//
// Each step rescans the rest of the list, so the number of members is bounded
// only by the rescans below: a few hundred.

#define EW_PP_PARENS ()
#define EW_PP_EXPAND(...) EW_PP_EXPAND4(EW_PP_EXPAND4(EW_PP_EXPAND4(EW_PP_EXPAND4(__VA_ARGS__))))
#define EW_PP_EXPAND4(...) EW_PP_EXPAND3(EW_PP_EXPAND3(EW_PP_EXPAND3(EW_PP_EXPAND3(__VA_ARGS__))))
#define EW_PP_EXPAND3(...) EW_PP_EXPAND2(EW_PP_EXPAND2(EW_PP_EXPAND2(EW_PP_EXPAND2(__VA_ARGS__))))
#define EW_PP_EXPAND2(...) EW_PP_EXPAND1(EW_PP_EXPAND1(EW_PP_EXPAND1(EW_PP_EXPAND1(__VA_ARGS__))))
#define EW_PP_EXPAND1(...) __VA_ARGS__

#define EW_FOR_EACH(m, ctx, ...) __VA_OPT__(EW_PP_EXPAND(EW_PP_FOR_EACH_STEP(m, ctx, __VA_ARGS__)))
#define EW_PP_FOR_EACH_STEP(m, ctx, a1, ...) \
    m(ctx, a1) __VA_OPT__(EW_PP_FOR_EACH_AGAIN EW_PP_PARENS(m, ctx, __VA_ARGS__))
#define EW_PP_FOR_EACH_AGAIN() EW_PP_FOR_EACH_STEP

#define EW_FOR_EACH_LIST(m, ctx, ...) __VA_OPT__(EW_PP_EXPAND(EW_PP_FOR_EACH_LIST_STEP(m, ctx, __VA_ARGS__)))
#define EW_PP_FOR_EACH_LIST_STEP(m, ctx, a1, ...) \
    m(ctx, a1) __VA_OPT__(, EW_PP_FOR_EACH_LIST_AGAIN EW_PP_PARENS(m, ctx, __VA_ARGS__))
#define EW_PP_FOR_EACH_LIST_AGAIN() EW_PP_FOR_EACH_LIST_STEP
