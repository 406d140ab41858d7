#pragma once

#include <cstdint>

#include "game/screens/Viewport.h"

namespace vantrel {

class ElasticDisplace;
class ElasticScale;
class Text;

/// The coin counter. It lags behind the save record while coins are flying into it, and what it shows is what the
/// player can spend.
class CoinsScreen : public Viewport {
public:
    Handle<Text> coinsText;
    Handle<ElasticScale> coinsElasticScale;        ///< popped by every animated change; flying coins aim at it
    Handle<ElasticDisplace> coinsElasticDisplace;  ///< optional

    /// The live counter, or none.
    static Handle<CoinsScreen> Instance();

    /// Refreshes the text and the shop; with `updateDisplayedValue`, from the save record.
    void UpdateCoins(bool animate, bool updateDisplayedValue);
    /// Raises the displayed value alone.
    void IncrementCoins(double value);
    int64_t GetVisibleCoinCount() const;
    void ShowInsufficientFundsFeedback();

private:
    void OnStart() override;

    double displayedValue = 0;
};

}  // namespace vantrel
