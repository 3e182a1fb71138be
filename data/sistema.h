#pragma once
// Whether the system offers the POSIX calls that standard C++ has no word
// for: opening without blocking, syncing a file to disk, owners and groups,
// FIFOs and devices. Where it does not (Windows), the file reader and writer
// use their portable forms. AUTOCLAVE_SIN_POSIX forces those forms, so that
// they are built and tested here too.
#if (defined(__unix__) || defined(__APPLE__)) && !defined(AUTOCLAVE_SIN_POSIX)
#define AUTOCLAVE_POSIX 1
#endif
