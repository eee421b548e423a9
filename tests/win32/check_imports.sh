#!/usr/bin/env bash
# The programs run on Windows XP SP3: they import only DLLs that XP has, and
# none of the functions below, which XP's DLLs lack (newer ones are looked
# up at run time, with a fallback). The list holds what a toolchain, its
# runtime or our own code is likely to bring in.
#   check_imports.sh OBJDUMP PROGRAM.EXE...
set -euo pipefail
objdump=${1:?usage: check_imports.sh OBJDUMP PROGRAM.EXE...}
shift

xp_dlls="ADVAPI32 COMCTL32 COMDLG32 GDI32 IMM32 KERNEL32 MSVCRT OLE32 OLEAUT32 SHELL32 SHLWAPI USER32 UXTHEME VERSION WINMM WS2_32"
forbidden=(
  # kernel32, Vista and later
  GetTickCount64 GetFinalPathNameByHandleA GetFinalPathNameByHandleW GetFileInformationByHandleEx
  SetFileInformationByHandle CreateSymbolicLinkA CreateSymbolicLinkW CancelIoEx GetErrorMode
  InitializeSRWLock AcquireSRWLockExclusive AcquireSRWLockShared ReleaseSRWLockExclusive
  ReleaseSRWLockShared TryAcquireSRWLockExclusive TryAcquireSRWLockShared
  InitializeConditionVariable SleepConditionVariableCS SleepConditionVariableSRW
  WakeConditionVariable WakeAllConditionVariable InitOnceExecuteOnce InitOnceBeginInitialize
  InitOnceComplete FlsAlloc FlsFree FlsGetValue FlsSetValue CreateEventExA CreateEventExW
  CreateMutexExA CreateMutexExW CreateSemaphoreExW GetThreadId QueryFullProcessImageNameW
  CompareStringEx LCMapStringEx GetLocaleInfoEx GetUserDefaultLocaleName LocaleNameToLCID
  GetDynamicTimeZoneInformation InterlockedCompareExchange64 GetSystemTimePreciseAsFileTime
  QueryUnbiasedInterruptTime SetDefaultDllDirectories AddDllDirectory GetQueuedCompletionStatusEx
  # user32 and gdi32, Vista and later: the DPI functions among them
  SetProcessDPIAware SetProcessDpiAwarenessContext SetThreadDpiAwarenessContext GetDpiForWindow
  GetDpiForSystem AdjustWindowRectExForDpi GetSystemMetricsForDpi SystemParametersInfoForDpi
  EnableNonClientDpiScaling ChangeWindowMessageFilter ChangeWindowMessageFilterEx
  # advapi32, shell32, comctl32 of Vista and later
  RegDeleteTreeA RegDeleteTreeW RegSetKeyValueW RegGetValueW SHGetKnownFolderPath
  TaskDialog TaskDialogIndirect
  # the runtime's secure and 64-bit variants that XP's msvcrt.dll lacks
  _get_errno _set_errno _set_invalid_parameter_handler _fseeki64 _ftelli64 _wfopen_s fopen_s
  strerror_s _localtime64_s _gmtime64_s _vsnprintf_s memcpy_s memmove_s wcscpy_s strcpy_s
)

status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" |
    awk '/^\tDLL Name: /{dll=toupper($3); sub(/\.DLL$/, "", dll); next} /^\t[0-9a-f]+\t +[0-9]+  /{print dll, $3}')
  [[ -n $imports ]] || { echo "no imports read from $program" >&2; exit 1; }
  while read -r dll function; do
    if [[ " $xp_dlls " != *" $dll "* ]]; then
      echo "${program##*/} imports $dll.dll!$function: Windows XP has no $dll.dll" >&2
      status=1
    fi
    for name in "${forbidden[@]}"; do
      if [[ $function == "$name" ]]; then
        echo "${program##*/} imports $dll.dll!$function, which Windows XP lacks" >&2
        status=1
      fi
    done
  done <<<"$imports"
done
exit "$status"
