#pragma once
#include <memory>
#include <string>

#include "platform/ads/BannerAd.h"
#include "platform/ads/SimulatedAdServer.h"

namespace kg {

// A simulated banner: loads after the delay; Show/Hide toggle a flag the front end reads.
// Like a real banner it is visible from creation, so it appears as soon as it has an ad.
class SimulatedBanner : public BannerAd, public std::enable_shared_from_this<SimulatedBanner> {
public:
    SimulatedBanner(std::shared_ptr<SimulatedAdServer> server, std::string adUnitId, AdSize size,
                    AdPosition position);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    const std::string& AdUnitId() const { return adUnitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const { return visible_; }
    bool IsDestroyed() const { return destroyed_; }
    // Whether the front end draws it: it has an ad, is visible and not destroyed.
    bool IsDrawn() const { return loaded_ && visible_ && !destroyed_; }

private:
    // Records the call; false (with a log line) when the banner is already destroyed.
    bool Usable(const std::string& call);

    std::shared_ptr<SimulatedAdServer> server_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace kg
