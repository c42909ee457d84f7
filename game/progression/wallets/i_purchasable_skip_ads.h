#pragma once

namespace hexring {

// An offer whose price can also be paid in skip-ads tickets.
class IPurchasableSkipAds {
public:
    virtual ~IPurchasableSkipAds() = default;

    // Tickets for the offer on the same object.
    virtual int SkipAdsPrice() const = 0;
};

}  // namespace hexring
