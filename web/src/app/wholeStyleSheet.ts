import wholeSheetUrl from "../styles/app.css?url";

let whole: { link: HTMLLinkElement; loaded: Promise<void> } | undefined;

/**
 * Loads the whole style sheet (styles/app.css) right after the start sheet (styles/start.css,
 * the page's first style sheet) and so before every page's own sheet: each rule stands where it
 * stood in the one sheet, the start sheet's rules come again in their place, and the pages'
 * sheets still follow all of them. Settles once the sheet is in; a failed load takes its link
 * away, and the next call tries again. The dev server and the tests inject their styles and
 * have no start sheet: theirs is whole already.
 */
export function loadWholeStyleSheet(): Promise<void> {
  const startSheet = document.querySelector('link[rel="stylesheet"]');
  if (startSheet === null) return Promise.resolve();
  if (whole?.link.isConnected) return whole.loaded;
  const link = document.createElement("link");
  link.rel = "stylesheet";
  link.href = wholeSheetUrl;
  const loaded = new Promise<void>((resolve, reject) => {
    link.addEventListener("load", () => resolve());
    link.addEventListener("error", () => {
      link.remove();
      reject(new Error(`The style sheet ${wholeSheetUrl} did not load.`));
    });
  });
  startSheet.after(link);
  whole = { link, loaded };
  return loaded;
}
