#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/auto_save_s.h"
#include "engine/data/object_document.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spellbook_ui.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCards[] = {1, 6, 11, 16, 21, 25, 29, 33};

// The shipped spell book, open, every spell unlocked and every order full (twelve slots).
class Book {
public:
    Book() : _folder(std::filesystem::temp_directory_path() / ("hexring-bench-book-" + std::to_string(::getpid()))) {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        _engine.setPersistentDataPath(_folder);
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        for (int id : kCards) _engine.preferences().setInt(hexring::PlayerPrefsKeys::IsUnlockedSpell(id), 1);
        data = hexring::ScriptableObjectManager::SpellData();
        data->savedSpellOrders.clear();
        for (int order = 0; order < 4; ++order) {
            std::vector<hexring::SpellAffectorDataBaseSo*> slots;
            for (int slot : {21, 25, 29}) slots.push_back(card(order == 0 && slot == 21 ? 1 : slot));
            data->savedSpellOrders.push_back(std::make_shared<hexring::SpellOrder>(slots));
        }
        engine::GameObject& canvas = engine::ObjectDocument::instantiate(
            {{"name", "Menu"},
             {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
             {"children", {{{"name", "Spellbook"}, {"template", "UI/SpellbookPanel"}}}}});
        engine::GameObject* panel = canvas.children().front().get();
        panel->setActive(true);
        for (int i = 0; i < 3; ++i) _engine.step(kFrame);
        book = panel->getComponent<hexring::SpellbookUI>();
    }
    ~Book() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    hexring::SpellAffectorDataBaseSo* card(int id) {
        hexring::SpellAffectorDataBaseSo* found = nullptr;
        data->TryGetSpellAffectorById(id, found);
        return found;
    }
    engine::Vector2 centreOf(const std::string& path) {
        for (const auto& child : book->gameObject().children()) {
            if (child->name() != "Orders") continue;
            for (const auto& row : child->children()) {
                if (row->name() != path) continue;
                return row->getComponent<engine::RectTransform>()->screenRect().center();
            }
        }
        return {};
    }

    hexring::SpellDataSo* data = nullptr;
    hexring::SpellbookUI* book = nullptr;

private:
    std::filesystem::path _folder;
    engine::Engine _engine;
};

// One drag event with a card picked up: the preview follows and the slot under it is looked up
// across the whole book and announced to every slot.
void BM_DragEventOverTheFullBook(benchmark::State& state) {
    Book book;
    engine::PointerEventData data;
    data.position = book.centreOf("Order1");
    book.book->onDrag(data);  // picks up the first order's middle card
    const engine::Vector2 a = book.centreOf("Order2") - hexring::SpellbookUI::_fingerOffset;
    const engine::Vector2 b = book.centreOf("Order4") - hexring::SpellbookUI::_fingerOffset;
    bool flip = false;
    for (auto _ : state) {
        data.position = flip ? a : b;
        flip = !flip;
        book.book->onDrag(data);
    }
    if (!book.book->SelectedAffectorSlot()) state.SkipWithError("no card was picked up");
}
BENCHMARK(BM_DragEventOverTheFullBook)->Unit(benchmark::kMicrosecond);

// One order change as a drop makes it, without the file write: a slot's card swapped, every row,
// slot and inventory card redrawn from the change event, and the four orders derived again.
void BM_OrderChangeRedrawingTheBook(benchmark::State& state) {
    Book book;
    hexring::SpellAffectorDataBaseSo* cards[] = {book.card(1), book.card(6)};
    int turn = 0;
    for (auto _ : state) {
        book.data->ChangeSpellAffector(0, 0, cards[turn++ % 2], false);
        hexring::SpellSignals::SpellOrdersChanged.raise();
        for (const auto& order : book.data->savedSpellOrders) order->PrepareOrder();
    }
}
BENCHMARK(BM_OrderChangeRedrawingTheBook)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
