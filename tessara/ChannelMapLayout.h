#pragma once
// Where the channel map window writes its texts, in client coordinates.

// The matrices: cell i's row is the i-th column on screen, entry k on the k-th line.
inline constexpr int kMatrixLeft = 380;
inline constexpr int kColumnStep = 20;
inline constexpr int kLineStep = 15;
inline constexpr int kAdjacencyCaptionTop = 5;
inline constexpr int kAdjacencyTop = 20;
inline constexpr int kCoChannelCaptionTop = 315;
inline constexpr int kCoChannelTop = 330;

// Below the co-channel matrix, where nothing else is drawn.
inline constexpr int kUnassignableLeft = 10;
inline constexpr int kUnassignableTop = 620;
