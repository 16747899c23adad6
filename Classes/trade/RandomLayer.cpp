/*
 * Shows a random event as a pop-up and passes the player's answer to the event rules. show creates
 * the layer, setRandomId draws the deal and fills the widgets, and the layer joins the parent only
 * if the deal is valid. touchTarget accepts that same stored deal. Both buttons leave through
 * finish, which moves the time that offerRandomEventIfDue measures its gap from.
 */
#include "trade/RandomLayer.h"

#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BHeroInfoLayer.h"
#include "save/HeroAttributes.h"
#include "troops/TroopTexts.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/TextFormat.h"
#include "trade/RandomEventOffer.h"
#include "ui/GameSound.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 324;
constexpr int kHeroPageDepth = 99;
constexpr float kIconHeight = 42;
const engine::Color3B kPriceColor{255, 80, 80};
const engine::Color3B kGainColor{0, 255, 0};

std::string smallIcon(int item) {
    return formatText("data/icon_xiaoziyuan/%d.png", item);
}

}  // namespace

RandomLayer* RandomLayer::create() {
    auto* popup = new RandomLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // From here on the layer must not be deleted by hand; the delete above is right only because
    // autorelease has not run yet.
    popup->autorelease();
    return popup;
}

RandomLayer* RandomLayer::show(engine::Node* parent, int eventId) {
    RandomLayer* popup = parent != nullptr ? create() : nullptr;
    if (popup == nullptr || !popup->setRandomId(eventId)) {
        return nullptr;
    }
    parent->addChild(popup, kRandomEventDepth, kRandomEventTag);
    return popup;
}

bool RandomLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    // The layout has to be loaded first, as the buttons and the label are looked up in it by name.
    initWithUI(kLayoutFile);
    setPriority(kPriority);
    bindTouch("Button_1");
    bindTouch("Button_2");
    setLabelText(layout_, "Label_35", localLanguage(kTextTitle));
    return true;
}

bool RandomLayer::setRandomId(int eventId) {
    // A further call draws again, so it replaces a rolled hero or piece and its price along with
    // the texts.
    deal_ = drawRandomEvent(eventId);
    if (!deal_.valid) {
        return false;
    }
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // The row needs no null check: a valid deal means that drawRandomEvent has found it.
    const tagTRandomCfg* event = tables->getRandomCfg(static_cast<unsigned short>(eventId));
    using namespace random_event;
    std::string description = getRandomDesLocal(event);
    // With a subject, the description is used as a format string that receives the name. The kind
    // decides whether the subject is looked up among troops or items, as the number alone does not
    // tell.
    if (deal_.subject != 0) {
        const tagTBingzhongCfg* troop =
            deal_.kind == kSoldiers ? tables->getBingzhongCfg(static_cast<unsigned short>(deal_.subject)) : nullptr;
        const char* name =
            troop != nullptr ? getBingzhongLocal(troop, DATA_CONFIG_TYPE_NAME) : tables->getItemName(deal_.subject);
        description = formatText(description.c_str(), name);
    }
    if (deal_.hero) {
        const tagTHeroCfg* hero = tables->getHeroCfg(static_cast<unsigned short>(deal_.hero->id));
        description += formatText("\n%s %s", getHeroLevelDes(deal_.hero->level),
                                  hero != nullptr ? getHeroLocal(hero, DATA_CONFIG_TYPE_NAME) : "");
    } else if (deal_.piece) {
        description += formatText("\n%s", tables->getItemName(deal_.piece->id));
    }
    setLabelText(layout_, "Label_0", description);
    if (auto* accept = findWidget<engine::ui::Button>(layout_, "Button_2")) {
        accept->loadTextureNormal(formatText("ui/anning/%s.png", event->buttonPicture),
                                  engine::PictureSource::Kind::Frame);
    }

    // Label_1 / ImageView_1 (Panel_1) and Label_2 / ImageView_2 (Panel_2): what is paid, what is got.
    std::string price;
    std::string gain;
    std::string priceIcon;
    std::string gainIcon;
    engine::Color3B firstColor = kPriceColor;
    // These kinds have one side to show, so Panel_2 is hidden and Panel_1 moves to x 0. The gift
    // puts its gain in the first panel, hence the change to the gain colour.
    const bool single = deal_.kind == kGamble || deal_.kind == kHero || deal_.kind == kGift;
    switch (deal_.kind) {
        case kGamble:
            price = formatText("-%d", deal_.stake);
            priceIcon = smallIcon(deal_.subject);
            break;
        case kHero:
            price = formatText("-%d", deal_.price);
            priceIcon = smallIcon(deal_.gemPrice ? 2 : 1);
            break;
        case kGift:
            price = "+1";
            priceIcon = formatText("data/icon/%d.png", deal_.subject);
            firstColor = kGainColor;
            break;
        case kPurchase:
            // deal_.price is positive and needs the minus in the format, while deal_.gold of a
            // fixed purchase is already negative: -500 prints as "-500".
            if (deal_.piece) {
                price = formatText("-%d", deal_.price);
                priceIcon = smallIcon(deal_.gemPrice ? 2 : 1);
                gainIcon = formatText("data/icon/%d.png", deal_.piece->id);
            } else {
                price = formatText("%d", deal_.gold);
                priceIcon = smallIcon(1);
                gainIcon = smallIcon(deal_.subject);
            }
            gain = formatText("+%d", deal_.amount);
            break;
        case kSoldiers: {
            price = formatText("%d", deal_.gold);
            priceIcon = smallIcon(1);
            gain = formatText("+%d", deal_.amount);
            const tagTBingzhongCfg* troop = tables->getBingzhongCfg(static_cast<unsigned short>(deal_.subject));
            // Dereferenced without a test because drawRandomEvent rejects a soldiers deal whose
            // troop is not in the tables.
            gainIcon = troopIconPath(*troop);
            break;
        }
        case kSale:
            // Here the goods are what is paid: amount -10 and gold 300 show "-10" in the first
            // panel and "300" in the second.
            price = formatText("%d", deal_.amount);
            priceIcon = smallIcon(deal_.subject);
            gain = formatText("%d", deal_.gold);
            gainIcon = smallIcon(1);
            break;
        default: break;
    }
    if (single) {
        showWidget(layout_->getWidgetByName("Panel_2"), false);
        if (engine::ui::Widget* first = layout_->getWidgetByName("Panel_1")) {
            first->setPositionX(0);
        }
    }
    if (engine::ui::Text* label = setLabelText(layout_, "Label_1", price)) {
        label->setTextColor(firstColor);
    }
    if (engine::ui::Text* label = setLabelText(layout_, "Label_2", gain)) {
        label->setTextColor(kGainColor);
    }
    for (const auto& [name, picture] : {std::pair{"ImageView_1", priceIcon}, std::pair{"ImageView_2", gainIcon}}) {
        // Kinds with one side leave gainIcon empty, and no picture is loaded for it.
        if (picture.empty()) {
            continue;
        }
        if (engine::ui::ImageView* icon = setImagePicture(layout_, name, picture)) {
            // Brings the icon to a height of 42: a picture 84 high is scaled by 0.5. The floor of
            // 1 prevents a division by zero for a picture without a size.
            icon->setScale(kIconHeight / std::max(1.0f, icon->getContentSize().height));
        }
    }
    return true;
}

// Accepting closes the pop-up even when the deal was refused for lack of stock. A sender other
// than the two buttons returns before finish and leaves it open.
void RandomLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        playSoundEffect("ms/anniubukeyong.mp3");
    } else if (sender->getName() == "Button_2") {
        const RandomEventResult result = acceptRandomEvent(deal_);
        if (result.heroSeq != 0) {
            showHeroInfo(result.heroSeq, kHeroPageDepth);
        }
    } else {
        return;
    }
    finish();
}

void RandomLayer::finish() {
    // The gap thus counts from closing, not from opening. A time of 0 or below is not stored,
    // because a last time of 0 would make offerRandomEventIfDue treat the gap as passed.
    const int now = NetTime::getIns()->getTime();
    if (now > 0) {
        PlayData::data()->lastRandomEventTime = now;
    }
    close();
}
