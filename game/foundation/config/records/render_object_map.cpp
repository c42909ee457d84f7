#include "game/foundation/config/records/render_object_map.h"

#include <algorithm>

#include "engine/log.h"

namespace hexring {

engine::AssetRef<engine::Template> RenderObjectMap::Pick(const std::vector<RenderObjectMap>& rows,
                                                         BossEnvironment environment, int level,
                                                         std::string_view missing) {
    for (const auto& row : rows) {
        if (std::find(row.environment.begin(), row.environment.end(), environment) == row.environment.end()) continue;
        // A row without previews yet has nothing to show; that is not the missing-row fault.
        if (row.renderObject.empty()) return {};
        const int last = static_cast<int>(row.renderObject.size()) - 1;
        return row.renderObject[static_cast<std::size_t>(std::clamp(level, 0, last))];
    }
    engine::Log::error(missing);
    return {};
}

}  // namespace hexring
