#pragma once
// Marks a name that a shared library makes public; everything else stays hidden.
#define SCANDESK_EXPORT __attribute__((visibility("default")))
