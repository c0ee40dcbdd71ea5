/*
 * Pays the coins of a promo code once per user, while its dates, its total limit and its account
 * age allow it. The checks come first and a refusal ends the call, so the use, the claim and the
 * coins are recorded together or not at all.
 */
#include "server/functions/PromoCodes.h"

#include "server/accounts/Accounts.h"
#include "server/functions/TypedCode.h"

namespace server {

namespace {

struct PromoCode {
    int coins = 0;
    int validFrom = 0;
    std::optional<int> validUntil;
    std::optional<int> limit;          // claims by all users together
    std::optional<int> maxAccountAge;  // seconds
};
BOOST_DESCRIBE_STRUCT(PromoCode, (), (coins, validFrom, validUntil, limit, maxAccountAge))

}  // namespace

json::object ClaimPromoCode(Call& call) {
    Transaction& tx = call.tx;
    const auto key = CodeKey(call.args.Get<QString>("code"));
    if (call.caller.IsGuest()) Refuse("SIGN_IN_TO_USE_THIS_FEATURE");
    // Text that yields no key is refused like an unknown code.
    const auto code = key ? tx.Find<PromoCode>(Path("Private/PromoCodes") / *key) : std::nullopt;
    if (!code) Refuse("PROMO_CODES_WRONG");

    const Path claim = Path(kPromoClaims) / call.caller.uid / *key;
    if (tx.Exists(claim)) Refuse("PROMO_CODES_ALREADY_CLAIMED");
    // The start counts and the end does not: from 100 until 200 means 100 to 199.
    const bool isValid = code->validFrom <= tx.Now() && (!code->validUntil || tx.Now() < *code->validUntil);
    if (!isValid || code->coins <= 0) Refuse("PROMO_CODES_NOT_VALID");
    if (code->maxAccountAge && tx.Now() - GetAccount(tx, call.caller.uid).createdAt > *code->maxAccountAge) {
        Refuse("PROMO_CODES_NEW_ONLY");
    }

    // Counted apart from the code, so that editing a code does not start its count anew.
    const Path counter = Path("Private/PromoCodeUses") / *key;
    const int64_t uses = tx.Find<int64_t>(counter).value_or(0);
    // With a limit of 3, the fourth claim finds 3 uses and is refused.
    if (code->limit && uses >= *code->limit) Refuse("PROMO_CODES_LIMIT_REACHED");

    tx.Set(counter, uses + 1);
    tx.Set(claim, tx.Now());
    call.Credit(code->coins);
    return {{"coins", code->coins}};
}

}  // namespace server
