#pragma once
// Whether SDL is loaded in this process now, asked of the system without loading it.
bool SdlInProcess();
