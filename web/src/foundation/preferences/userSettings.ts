import { apiFetch } from "../api/apiFetch";
import { loadFacesFor } from "../format/textFaces";
import { sessionTimeoutSignal } from "../api/requestTimeout";
import type { UserSettings } from "./userSettingsSchema";

let settings: UserSettings | null = null;
let pending: Promise<UserSettings | null> | null = null;

async function requestSettings(): Promise<UserSettings | null> {
  // The schema is fetched beside the request rather than after the answer.
  const schema = import("./userSettingsSchema");
  schema.catch(() => {});
  const response = await apiFetch("/api/v1/me/settings", { signal: sessionTimeoutSignal() });
  if (!response.ok) return null;
  const body: unknown = await response.json();
  const { userSettingsAnswerSchema } = await schema;
  const answer = userSettingsAnswerSchema.parse(body);
  return { ...answer.values, ...answer.formatting };
}

/**
 * The user's settings, loaded once and kept. A failed load (an error answer or a thrown
 * error) is not kept: formatting that reads the settings would otherwise stay on the
 * defaults for the whole page, so the next reader asks again.
 */
export function loadUserSettings(force = false): Promise<UserSettings | null> {
  if (!force && pending) return pending;
  const load: Promise<UserSettings | null> = requestSettings()
    .catch(() => null)
    .then((loaded) => {
      if (pending !== load) return loaded;
      settings = loaded;
      if (loaded === null) pending = null;
      // Amounts show the user's symbol on most pages: its face of the text font comes now.
      else if (loaded.currencySymbol) loadFacesFor(loaded.currencySymbol);
      return loaded;
    });
  pending = load;
  return load;
}

/** The loaded settings, synchronously; null until a load succeeded. */
export function getUserSettings(): UserSettings | null {
  return settings;
}

/** Forgets the settings (sign-out), so that the next load asks the service. */
export function resetUserSettings(): void {
  settings = null;
  pending = null;
}
