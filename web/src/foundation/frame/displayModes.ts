import { useCallback, useEffect, useState } from "react";

export type Theme = "light" | "dark";
export type Privacy = "on" | "off";
export type Density = "compact" | "normal" | "large";

export const densities: readonly Density[] = ["compact", "normal", "large"];

function readKey(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function writeKey(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // The mode holds for this page only.
  }
}

function systemPrefersDark(): boolean {
  return window.matchMedia?.("(prefers-color-scheme: dark)").matches ?? false;
}

export function readTheme(): Theme {
  const stored = readKey("qv-theme");
  if (stored === "dark" || stored === "light") return stored;
  return systemPrefersDark() ? "dark" : "light";
}

export function readPrivacy(): Privacy {
  return readKey("qv-privacy") === "on" ? "on" : "off";
}

export function readDensity(): Density {
  const stored = readKey("qv-density");
  return densities.includes(stored as Density) ? (stored as Density) : "normal";
}

/** The density after `current` in the cycle compact, normal, large. */
export function nextDensity(current: Density): Density {
  return densities[(densities.indexOf(current) + 1) % densities.length] ?? "normal";
}

/** Keeps one display mode: read at mount, mirrored on the root element and stored on every change. */
function useDisplayMode<T extends string>(key: string, attribute: string, read: () => T) {
  const [value, setValue] = useState<T>(read);
  const [changed, setChanged] = useState(false);
  useEffect(() => {
    document.documentElement.setAttribute(attribute, value);
    if (changed) writeKey(key, value);
  }, [attribute, key, value, changed]);
  const change = useCallback((next: T) => {
    setChanged(true);
    setValue(next);
  }, []);
  return [value, change] as const;
}

export function useTheme() {
  const [theme, setTheme] = useDisplayMode<Theme>("qv-theme", "data-bs-theme", readTheme);
  const toggle = useCallback(() => setTheme(theme === "dark" ? "light" : "dark"), [theme, setTheme]);
  return { theme, toggle };
}

export function usePrivacyMode() {
  const [privacy, setPrivacy] = useDisplayMode<Privacy>("qv-privacy", "data-privacy", readPrivacy);
  const toggle = useCallback(() => setPrivacy(privacy === "on" ? "off" : "on"), [privacy, setPrivacy]);
  return { privacy, toggle };
}

export function useDensity() {
  const [density, setDensity] = useDisplayMode<Density>("qv-density", "data-density", readDensity);
  return { density, setDensity };
}
