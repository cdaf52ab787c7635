import { PDFDocument, StandardFonts } from "pdf-lib";

/** The keys of a placement's content that name an uploaded image. */
const imageKeys = ["imageFile", "logoFile", "image"];

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/**
 * An imported layout without its uploaded images (a file brings none): image names in placements
 * and the page background are cleared. Answers the layout and how many were cleared.
 */
export function withoutUploadedImages(template: Record<string, unknown>): {
  template: Record<string, unknown>;
  cleared: number;
} {
  const copy = structuredClone(template);
  let cleared = 0;
  const clear = (bag: Record<string, unknown>) => {
    for (const key of [...imageKeys, "backgroundImageFile"]) {
      if (typeof bag[key] === "string" && bag[key] !== "") {
        bag[key] = null;
        cleared += 1;
      }
    }
  };
  const grid = copy.grid;
  if (isObject(grid) && Array.isArray(grid.placements)) {
    for (const placement of grid.placements) {
      if (isObject(placement) && isObject(placement.content)) clear(placement.content);
    }
  }
  const page = copy.page;
  if (isObject(page)) {
    for (const area of Object.values(page)) if (isObject(area)) clear(area);
  }
  return { template: copy, cleared };
}

/** A one-page PDF standing in for the rendered design: its name and block count. */
export async function designPreviewPdf(name: string, blocks: number): Promise<Uint8Array> {
  const pdf = await PDFDocument.create();
  const font = await pdf.embedFont(StandardFonts.Helvetica);
  const page = pdf.addPage([595.28, 841.89]);
  const latin = (text: string) => text.replace(/[^\x20-\x7e]/g, "?");
  page.drawText(latin(`Design preview: ${name}`), { x: 50, y: 780, size: 16, font });
  page.drawText(`${blocks} block(s) on the grid`, { x: 50, y: 750, size: 11, font });
  pdf.setTitle(latin(name));
  return pdf.save();
}
