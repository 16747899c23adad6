// The gem page: the gem products on sale (GemList), a restore-purchases button, the redeem-code
// button when the server offers it, and the version and account id. It lives on a scene of its
// own pushed by its openers; at most one exists (getIns()).
#pragma once

#include "ui/BLayer.h"

class GemList;
class TitleLayer;

class GemLayer : public BLayer {
public:
    static constexpr int kTitleDepth = 10;
    static constexpr int kMenuDepth = 9;
    static constexpr int kVersionDepth = 100;
    static constexpr int kRedeemDepth = 9;
    static constexpr int kRecoverAlertDepth = 999;
    // Gem product that restores earlier purchases.
    static constexpr int kRecoverProduct = 99;

    static GemLayer* create();
    // The page that exists, or nullptr.
    static GemLayer* getIns();
    ~GemLayer() override;

    bool init() override;

    // After a return to the foreground: the title follows a grant that arrives late (every
    // 0.2 s, ten times, after 0.3 s), and the list is reloaded once after 0.1 s.
    void refreshSelf();
    // The title once, and the list keeping its scroll offset.
    void refreshAgain();
    // Asks whether to restore earlier purchases.
    void showRecoverAlert();
    // Starts the purchase of the restore product.
    void recover();
    // The redeem-code pop-up on the page.
    void duihuan();
    // Pops the page's scene.
    void removeSelf() override;

    GemList* getList() const { return list_; }
    TitleLayer* getTitleBar() const { return title_; }

private:
    GemList* list_ = nullptr;
    TitleLayer* title_ = nullptr;
};
