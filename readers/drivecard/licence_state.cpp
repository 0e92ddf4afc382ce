#include "readers/drivecard/licence_state.h"

std::u16string g_szLastLicenceNumber;
std::u16string g_szLicenceClass;
