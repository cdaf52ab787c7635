/**
 * Prints the drawn pages of a PDF through the window's print dialog: each canvas becomes a picture
 * in a container that is all the page prints while the class `qv-pdf-printing` is on the root.
 * The container goes when the print is over, and the answer settles then: at "afterprint", or
 * when `print()` returns, as it does once the dialog has closed; a dialog cancelled in the
 * desktop window sends no "afterprint", and the page must not stay laid out for print.
 */
export function printPdfPages(pages: readonly HTMLCanvasElement[]): Promise<void> {
  const sheet = document.createElement("div");
  sheet.className = "qv-pdf-print";
  for (const page of pages) {
    const picture = document.createElement("img");
    picture.src = page.toDataURL("image/png");
    picture.alt = page.getAttribute("aria-label") ?? "";
    sheet.append(picture);
  }
  document.body.append(sheet);
  document.documentElement.classList.add("qv-pdf-printing");
  return new Promise((resolve) => {
    let over = false;
    const done = () => {
      if (over) return;
      over = true;
      window.removeEventListener("afterprint", done);
      document.documentElement.classList.remove("qv-pdf-printing");
      sheet.remove();
      resolve();
    };
    window.addEventListener("afterprint", done);
    try {
      window.print();
    } finally {
      done();
    }
  });
}
