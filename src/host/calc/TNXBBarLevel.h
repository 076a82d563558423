#pragma once

/// Steel grades, by the letter that detailers write. A host may know further ones.
enum class TNXBBarLevel : int { None = -1, A = 1, B = 2, C = 3, D = 4 };
