/*
 * Checks the localized labels, images and language picker against a single LocalInit whose texts
 * are put in by hand, so no table is read. A change of language goes through SetLanguage, which
 * sets the number and calls Refresh; the components hear of it through the callbacks they keep in
 * actionRefresh while enabled. The picker closes the loop: choosing an option changes LocalInit,
 * which then refreshes the labels and the picker itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/io/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "localization/DropdownLanguage.h"
#include "localization/Language.h"
#include "localization/LocalImage.h"
#include "localization/LocalInit.h"
#include "localization/LocalTxt.h"
#include "localization/LocalTxtSelf.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class LocalComponentsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The picker test saves a language under LocalInit::kPrefKey, so the store is emptied
        // before and after the test body to keep that choice from reaching another test.
        Preferences::Single().DeleteAll();
        local = Node::Create("LocalInit")->AddComponent<LocalInit>();
        local->cfgs[1].font = "Fonts/latin";
        // Outer keys are language names and inner keys are in normalised lower case, which is why
        // a label asking for "Title" still finds this text.
        local->maps["ChineseSimplified"]["title"] = "深海钓鱼";
        local->maps["English"]["title"] = "Deep sea fishing";
        // Stands in for Init; until it is set, Get logs an error and returns an empty string.
        local->inited = true;
        SetLanguage(Language::ChineseSimplified);
    }
    void TearDown() override {
        Preferences::Single().DeleteAll();
        EngineTest::TearDown();
    }
    // Setting the number alone redraws nothing; Refresh is what runs the joined callbacks.
    void SetLanguage(int l) {
        local->language = l;
        local->Refresh();
    }
    // A label node with the component added while inactive, fields set, then shown.
    template <class T>
    T* Labelled(Node*& n, int textType = 0) {
        n = Node::Create("Text");
        n->SetActive(false);
        n->AddComponent<Label>();
        auto* c = n->AddComponent<T>();
        c->textType = static_cast<LocalLabelKind>(textType);
        return c;
    }
    // Counts the refresh callbacks held now. Tests compare it with an earlier count, so other
    // listeners do not matter.
    int Joined() const { return static_cast<int>(local->actionRefresh.size()); }
    LocalInit* local = nullptr;
};

TEST_F(LocalComponentsTest, LocalTxtFollowsTheLanguageUpperCasesAndTakesTheFont) {
    Node* n = nullptr;
    auto* t = Labelled<LocalTxt>(n);
    t->key = "Title";
    t->uper = true;
    n->SetActive(true);
    auto* label = n->GetComponent<Label>();
    EXPECT_EQ(label->text, "深海钓鱼");
    EXPECT_TRUE(label->richText);
    SetLanguage(Language::English);
    EXPECT_EQ(label->text, "DEEP SEA FISHING");
    // The font comes from cfgs[1], the item that serves English.
    EXPECT_EQ(label->font, "Fonts/latin");
    // A key with no text leaves the label alone.
    t->key = "nosuchkey";
    t->SetText();
    EXPECT_EQ(label->text, "DEEP SEA FISHING");
}

TEST_F(LocalComponentsTest, LocalTxtSelfFallsBackToEntryZero) {
    Node* n = nullptr;
    auto* t = Labelled<LocalTxtSelf>(n, 1);
    t->texts = {{"zh", {Language::ChineseSimplified}, "开始"}, {"en", {Language::English}, "Start"}};
    n->SetActive(true);
    auto* label = n->GetComponent<Label>();
    EXPECT_EQ(label->text, "开始");
    SetLanguage(Language::English);
    EXPECT_EQ(label->text, "Start");
    // Set without Refresh, so the label changes only through the direct SetText call. The
    // component records 22 although the text shown is that of entry 0.
    local->language = 22;  // Japanese: no entry names it
    t->SetText();
    EXPECT_EQ(label->text, "开始");
    EXPECT_EQ(t->language, 22);

    LogCapture log;
    // With the list empty there is no entry 0 to fall back to: an error is logged and the label
    // keeps its last text.
    t->texts.clear();
    t->SetText();
    EXPECT_TRUE(log.Contains("没有找到对应语言的图片", LogLevel::Error));
    EXPECT_EQ(label->text, "开始");
}

TEST_F(LocalComponentsTest, LocalImageSwapsPicturesPerLanguage) {
    auto zh = Sprite::Create(Texture::Solid(2, 2, Color::White()));
    auto en = Sprite::Create(Texture::Solid(2, 2, Color::Black()));
    Node* n = Node::Create("Logo");
    n->SetActive(false);
    auto* img = n->AddComponent<Image>();
    auto* li = n->AddComponent<LocalImage>();
    li->images = {{"zh", {Language::ChineseSimplified, Language::Chinese}, zh},
                  {"en", {Language::English}, nullptr}};
    n->SetActive(true);
    EXPECT_EQ(img->sprite, zh);
    SetLanguage(Language::English);
    EXPECT_EQ(img->sprite, zh) << "an entry without a picture falls back to entry 0";
    li->images[1].sprite = en;
    // The language has not changed, so SetText is called directly to apply the new sprite.
    li->SetText();
    EXPECT_EQ(img->sprite, en);
}

TEST_F(LocalComponentsTest, EnableDisableLeavesExactlyOneNotification) {
    Node* n = nullptr;
    Labelled<LocalTxt>(n)->key = "title";
    int before = Joined();
    // A callback that was not removed on disable would raise the count with each round.
    for (int i = 0; i < 20; ++i) {
        n->SetActive(true);
        EXPECT_EQ(Joined(), before + 1);
        n->SetActive(false);
        EXPECT_EQ(Joined(), before);
    }
    // A disabled label misses a change and catches up when shown again.
    SetLanguage(Language::English);
    n->SetActive(true);
    EXPECT_EQ(n->GetComponent<Label>()->text, "Deep sea fishing");
    // Destroyed while still enabled, so its callback has to go with it; the frame lets the
    // destruction finish.
    Destroy(n);
    Frames(1);
    EXPECT_EQ(Joined(), before);
}

TEST_F(LocalComponentsTest, PickerSwitchesEveryLabelWithoutFiringItself) {
    Node* a = nullptr;
    Labelled<LocalTxt>(a)->key = "title";
    a->SetActive(true);
    Node* b = nullptr;
    Labelled<LocalTxtSelf>(b)->texts = {{"zh", {Language::ChineseSimplified}, "你好"},
                                        {"en", {Language::English}, "Hello"}};
    b->SetActive(true);

    Node* p = Node::Create("Picker");
    p->SetActive(false);
    auto* dd = p->AddComponent<Dropdown>();
    int fired = 0;
    // Connected before the picker component joins, so the two listeners counted at the end are
    // this one and the picker's own.
    dd->onValueChanged.AddListener([&](int) { ++fired; });
    p->AddComponent<DropdownLanguage>();
    p->SetActive(true);
    ASSERT_EQ(dd->options.size(), 2u);
    EXPECT_EQ(dd->options[0].text, "简体中文");
    EXPECT_EQ(dd->value(), 0);

    // Raises the event once: the picker sets the language, the labels refresh and the choice is
    // saved. The refresh also redraws the picker, which must select silently or the event would
    // feed itself.
    dd->SetValue(1);  // the player picks English
    EXPECT_EQ(local->language, Language::English);
    EXPECT_EQ(a->GetComponent<Label>()->text, "Deep sea fishing");
    EXPECT_EQ(b->GetComponent<Label>()->text, "Hello");
    EXPECT_EQ(fired, 1) << "the picker's redraw selects without raising the event again";
    EXPECT_EQ(Preferences::Single().GetString(LocalInit::kPrefKey, ""), "English");

    SetLanguage(Language::ChineseSimplified);  // changed elsewhere: the picker follows
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(fired, 1);

    // Enabling again connects nothing twice.
    p->SetActive(false);
    p->SetActive(true);
    // The value was back at 0, so this is a real change and fired goes from 1 to 2.
    dd->SetValue(1);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(dd->onValueChanged.listenerCount(), 2u);
}

TEST_F(LocalComponentsTest, WithoutLocalInitNothingHappensAndThePickerSaysSo) {
    // The local pointer must not be used after this; the frame completes the destruction and
    // leaves Instance empty.
    Destroy(local->node());
    Frames(1);
    ASSERT_FALSE(LocalInit::Instance);
    Node* n = nullptr;
    Labelled<LocalTxt>(n)->key = "title";
    n->SetActive(true);
    EXPECT_EQ(n->GetComponent<Label>()->text, "");
    LogCapture log;
    Node* p = Node::Create("Picker");
    p->AddComponent<Dropdown>();
    // The node is already active here, so the picker looks for LocalInit at once and the error is
    // logged without running a frame.
    p->AddComponent<DropdownLanguage>();
    EXPECT_TRUE(log.Contains("没有LocalInit实例，无法加载语言配置", LogLevel::Error));
}

}  // namespace
}  // namespace tl
