import { useEffect, useState } from "react";
import { dropProductPictures } from "./productImages";
import { onRoomChange, roomIsShort } from "./storageRoom";

export const STORAGE_CHECK_MS = 60_000;
/** Below this much free room, or a fifth of the quota, the cashier is warned. */
export const STORAGE_FREE_MINIMUM = 50 * 1024 * 1024;

/** True when the browser's estimate leaves less than 50 MB or less than a fifth of the quota free. */
export function storageIsShort(estimate: { usage?: number; quota?: number }): boolean {
  const { usage, quota } = estimate;
  if (typeof usage !== "number" || typeof quota !== "number" || quota <= 0) return false;
  const free = quota - usage;
  return free < STORAGE_FREE_MINIMUM || free < quota / 5;
}

/**
 * Watches the room the browser leaves the till, at start, every minute and whenever `changed`
 * changes (a sale was queued). When it runs short the pictures are dropped first; the warning
 * stays while the room is still short after that. The estimate does not always see a small disk
 * fill up; a disk that refused the room probe before a sale warns as well.
 */
export function useStorageWarning(changed: unknown): boolean {
  const [short, setShort] = useState(false);
  const [noRoom, setNoRoom] = useState(roomIsShort);
  useEffect(() => onRoomChange(setNoRoom), []);
  const [tick, setTick] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => setTick((value) => value + 1), STORAGE_CHECK_MS);
    return () => clearInterval(timer);
  }, []);
  useEffect(() => {
    let stopped = false;
    const estimate = async () => (await navigator.storage?.estimate?.()) ?? {};
    void (async () => {
      try {
        let now = await estimate();
        if (storageIsShort(now)) {
          await dropProductPictures();
          now = await estimate();
        }
        if (!stopped) setShort(storageIsShort(now));
      } catch {
        // No estimate: no warning.
      }
    })();
    return () => {
      stopped = true;
    };
  }, [changed, tick]);
  return short || noRoom;
}
