import { useReferenceSync } from "./useReferenceSync";

/** Keeps the reference cache in step with the service for as long as it is shown (while signed in). */
export function ReferenceSync() {
  useReferenceSync(true);
  return null;
}
