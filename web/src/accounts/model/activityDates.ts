// Activity and task moments travel as UTC texts without a zone ("YYYY-MM-DDTHH:MM" or
// "YYYY-MM-DD HH:MM:SS"); date-time inputs show and take the same moment in local time.

const wirePattern = /^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2}))?(\.\d+)?(Z|[+-]\d{2}:?\d{2})?$/;
const localPattern = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})$/;
const pad2 = (value: number) => String(value).padStart(2, "0");

/** The moment of a wire text: zone-less texts are UTC; null when empty or unreadable. */
export function wireToDate(text: string | null | undefined): Date | null {
  const match = wirePattern.exec((text ?? "").trim());
  if (!match) return null;
  const [, year, month, day, hours, minutes, seconds, , zone] = match;
  const moment = zone
    ? new Date(`${year}-${month}-${day}T${hours}:${minutes}:${seconds ?? "00"}${zone}`)
    : new Date(
        Date.UTC(
          Number(year),
          Number(month) - 1,
          Number(day),
          Number(hours),
          Number(minutes),
          Number(seconds ?? 0),
        ),
      );
  return Number.isNaN(moment.getTime()) ? null : moment;
}

/** A moment as a date-time input shows it: local "YYYY-MM-DDTHH:MM". */
export function toLocalInput(moment: Date): string {
  return `${moment.getFullYear()}-${pad2(moment.getMonth() + 1)}-${pad2(moment.getDate())}T${pad2(
    moment.getHours(),
  )}:${pad2(moment.getMinutes())}`;
}

/** A moment as sent: the first 16 characters of its ISO form in UTC. */
export function toWire(moment: Date): string {
  return moment.toISOString().slice(0, 16);
}

/** A stored date for the input; an empty or unreadable one becomes `now`. */
export function wireToLocalInput(text: string | null | undefined, now: Date = new Date()): string {
  return toLocalInput(wireToDate(text) ?? now);
}

/** The input's local text for the wire; empty when the input is empty or unreadable. */
export function localInputToWire(value: string): string {
  const match = localPattern.exec(value.trim());
  if (!match) return "";
  const [, year, month, day, hours, minutes] = match;
  const moment = new Date(Number(year), Number(month) - 1, Number(day), Number(hours), Number(minutes));
  return Number.isNaN(moment.getTime()) ? "" : toWire(moment);
}

/** A stored date for an input that may stay empty: empty and unreadable dates stay empty. */
export function wireToOptionalInput(text: string | null | undefined): string {
  const moment = wireToDate(text);
  return moment === null ? "" : toLocalInput(moment);
}
