import type { CopyAnswer } from "./api/timesheets";

/** The warning a copy answer leaves in the view, or null when it copied. */
export function copyWarning(answer: CopyAnswer, fallback: string): string | null {
  if (answer.status) return null;
  return answer.message !== null && answer.message.trim() !== "" ? answer.message : fallback;
}
