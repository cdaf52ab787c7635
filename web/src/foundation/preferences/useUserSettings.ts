import { useEffect, useState } from "react";
import { getUserSettings, loadUserSettings } from "./userSettings";
import type { UserSettings } from "./userSettingsSchema";

/** The user's settings: the loaded ones at once, and a load on mount when there are none yet. */
export function useUserSettings(): UserSettings | null {
  const [settings, setSettings] = useState<UserSettings | null>(getUserSettings);
  useEffect(() => {
    let active = true;
    void loadUserSettings().then((loaded) => {
      if (active) setSettings(loaded);
    });
    return () => {
      active = false;
    };
  }, []);
  return settings;
}
