#pragma once

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/root/Controller.h"
#include "ECSGame/skins/SkinViewConfigs.h"

namespace VantorelTools {

struct SkinsData {
    int activeSkinInd = 0;

    BOOST_DESCRIBE_CLASS(SkinsData, (), (activeSkinInd), (), ())
};

/// A buffer of these holds one for each skin of a kind.
struct Skin {
    bool locked = false;

    BOOST_DESCRIBE_CLASS(Skin, (), (locked), (), ())
};

/// Which skins of one kind the player owns, and which is worn. A save may know more skins than this build
/// does; those are kept, but never offered.
class SkinsController : public Controller {
public:
    using ViewConfigs = std::vector<const SkinViewConfig*>;

    virtual Entity entity() const = 0;
    virtual ViewConfigs viewConfigs() const = 0;

    DynamicBuffer<Skin>& skins() const { return ECSUtils::GetBuffer<Skin>(entity()); }
    int skinsCount() const { return static_cast<int>(skins().size()); }
    int activeSkinInd() const { return ECSUtils::Get<SkinsData>(entity()).activeSkinInd; }
    int unlockedSkinsCount() const;
    bool anySkinLocked() const { return !LockedSkinInds().empty(); }
    bool IsLocked(int ind) const;

    /// Does not test the lock.
    virtual void ActivateSkin(int ind);
    /// Also puts it on.
    virtual void UnlockSkin(int ind);

    void InitDefault() override;
    void CheckLoadedWorld() override;
    void OnInited() override { AppendMissingSkins(); }
    int updateEvery() const override { return 2; }

protected:
    /// Of the skins that this build has, in ascending order.
    std::vector<int> LockedSkinInds() const;

    static ViewConfigs AsViewConfigs(const std::ranges::range auto& items) {
        ViewConfigs configs;
        for (const SkinViewConfig& item : items)
            configs.push_back(&item);
        return configs;
    }

private:
    void AppendMissingSkins();

    BOOST_DESCRIBE_CLASS(SkinsController, (Controller), (), (), ())
};

/// The kind of skin whose entity is tagged with T.
template <class T>
class SkinsControllerOf : public SkinsController {
public:
    Entity entity() const override { return ECSUtils::GetSingleEntity<T>(); }

    void InitDefault() override {
        ECSUtils::CreateEntity(T{});
        SkinsController::InitDefault();
    }

    BOOST_DESCRIBE_CLASS(SkinsControllerOf, (SkinsController), (), (), ())
};

} // namespace VantorelTools
