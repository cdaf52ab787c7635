import type { Locator } from "@playwright/test";

export { signedInFresh } from "../support/signedInPage";

/** Picks an option of a searchable select by typing part of its label. */
export async function pick(select: Locator, text: string): Promise<void> {
  await select.click();
  await select.fill(text);
  await select.press("Enter");
}

/** Types a date into a date field and commits it. */
export async function typeDate(field: Locator, isoDate: string): Promise<void> {
  await field.fill(isoDate);
  await field.press("Tab");
}
