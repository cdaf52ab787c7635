const scanModeKey = "pos.scanMode";

/** This device's scan mode: on only when stored as "1". */
export function readScanMode(): boolean {
  try {
    return window.localStorage.getItem(scanModeKey) === "1";
  } catch {
    return false;
  }
}

export function storeScanMode(on: boolean): void {
  try {
    window.localStorage.setItem(scanModeKey, on ? "1" : "0");
  } catch {
    // Blocked storage: the mode holds until the page is left.
  }
}
