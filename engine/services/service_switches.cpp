/*
 * Builds one list of debug options that steer the ad and store services, then hands it to the
 * panel in a single call. A button passes one fixed outcome to its service, while a switch reads
 * and writes a flag through a pair of closures. No state is kept here: the closures go to the
 * services themselves, held by reference, so both services must outlive the container.
 */
#include "engine/services/service_switches.h"

#include <string>
#include <vector>

#include "engine/services/ad_service.h"
#include "engine/services/debug_options.h"
#include "engine/services/store_service.h"

namespace engine {
namespace {

using Option = DebugOptions::Option;

// The three empty braces stand for the callbacks; a switch fills get and set and leaves press
// empty, the reverse of button.
Option toggle(const char* category, const char* name, std::function<bool()> get, std::function<void(bool)> set) {
    Option option{category, name, Option::Kind::Switch, {}, {}, {}};
    option.get = std::move(get);
    option.set = std::move(set);
    return option;
}

Option button(const char* category, std::string name, std::function<void()> press) {
    Option option{category, std::move(name), Option::Kind::Button, {}, {}, {}};
    option.press = std::move(press);
    return option;
}

}  // namespace

int ServiceSwitches::addTo(DebugOptions& options, AdService& ads, StoreService& store) {
    std::vector<Option> list;
    const std::pair<const char*, AdOutcome> outcomes[] = {{"Ads shown", AdOutcome::Shown},
                                                          {"Ads closed early", AdOutcome::ClosedEarly},
                                                          {"Ads fail to load", AdOutcome::FailedToLoad},
                                                          {"Ads fail to show", AdOutcome::FailsToShow}};
    for (const auto& [name, outcome] : outcomes) {
        // The outcome is copied into the closure under its own name, since the array it comes from
        // is gone by the time the button is pressed. The service is captured by reference, so the
        // press acts on the live one.
        list.push_back(button("Ads", name, [&ads, outcome = outcome] { ads.setOutcome(outcome); }));
    }
    list.push_back(toggle("Ads", "Banner fill", [&ads] { return ads.bannerFill(); },
                          [&ads](bool on) { ads.setBannerFill(on); }));
    list.push_back(toggle("Ads", "Init withheld", [&ads] { return ads.initWithheld(); },
                          [&ads](bool on) { ads.setInitWithheld(on); }));
    list.push_back(toggle("Ads", "Mediation off", [&ads] { return ads.mediationOff(); },
                          [&ads](bool on) { ads.setMediationOff(on); }));
    const std::pair<const char*, PurchaseAnswer> answers[] = {{"Purchases succeed", PurchaseAnswer::Success},
                                                              {"Purchases cancelled", PurchaseAnswer::Cancelled},
                                                              {"Purchases fail", PurchaseAnswer::Failed},
                                                              {"Purchases never answer", PurchaseAnswer::Never}};
    for (const auto& [name, answer] : answers) {
        list.push_back(button("Store", name, [&store, answer = answer] { store.setPurchaseAnswer(answer); }));
    }
    list.push_back(toggle("Store", "Init fails", [&store] { return store.initFails(); },
                          [&store](bool on) { store.setInitFails(on); }));
    // Both categories travel in one container, so the single id returned stands for the ad and the
    // store options together.
    return options.addContainer(std::move(list));
}

}  // namespace engine
