#include "silencer/engine/CandidateSize.h"

namespace snx {

CandidateSizeRecord CandidateSize;

}  // namespace snx
