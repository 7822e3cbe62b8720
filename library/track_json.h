// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include "track.h"

/// A track record in its JSON form: the six keys in record order.
nlohmann::ordered_json track_to_json(const Track& track);
/// Reads a record back; throws std::runtime_error naming what is wrong when the value is
/// not an object with the six keys of the right types.
Track track_from_json(const nlohmann::ordered_json& value);
