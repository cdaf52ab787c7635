import wholeSheetUrl from "../styles/app.css?url";

// The page's own style sheet: in a build, the start screens' part of the whole sheet
// (styles/start.css). The dev server and the tests inject styles instead and have none;
// their start sheet is the whole one already.
const startSheet =
  typeof document === "undefined" ? null : document.querySelector<HTMLLinkElement>('link[rel="stylesheet"]');

let loading: Promise<void> | undefined;

/**
 * Loads the whole style sheet (styles/app.css) right after the start sheet, before every page's
 * own sheet, so that each rule stands where it stood in the one sheet: the start sheet's rules
 * come again, in their place, and the pages' sheets still follow all of them. Settles once the
 * sheet is in; a failed load takes its link away and is tried again on the next call.
 */
export function loadWholeStyleSheet(): Promise<void> {
  if (startSheet === null) return Promise.resolve();
  loading ??= new Promise<void>((resolve, reject) => {
    const link = document.createElement("link");
    link.rel = "stylesheet";
    link.href = wholeSheetUrl;
    link.addEventListener("load", () => resolve());
    link.addEventListener("error", () => {
      link.remove();
      loading = undefined;
      reject(new Error(`The style sheet ${wholeSheetUrl} did not load.`));
    });
    startSheet.after(link);
  });
  return loading;
}
