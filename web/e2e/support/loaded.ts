import { expect, type Page } from "@playwright/test";

/**
 * Waits until the page and every frame in it (inline frames and objects) have loaded, and every
 * picture added to the page since has loaded or failed: after that, no load or error handler of
 * the markup shown is still to run, so a check that nothing ran can be made.
 */
export async function everythingLoaded(page: Page): Promise<void> {
  for (const frame of page.frames()) await frame.waitForLoadState("load");
  await expect
    .poll(() => page.evaluate(() => [...document.images].filter((image) => !image.complete).length), {
      message: "pictures of the page still loading",
    })
    .toBe(0);
}
