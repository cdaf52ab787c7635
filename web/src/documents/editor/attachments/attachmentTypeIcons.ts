/** The icon and colour of an attachment by its kind; any other kind is a plain grey file. */
export const attachmentTypeIcons: Readonly<Record<string, { icon: string; color: string }>> = {
  pdf: { icon: "fa-file-pdf", color: "text-danger" },
  image: { icon: "fa-file-image", color: "text-success" },
  excel: { icon: "fa-file-excel", color: "text-success" },
  word: { icon: "fa-file-word", color: "text-primary" },
  archive: { icon: "fa-file-zipper", color: "text-warning" },
};

export function attachmentIcon(type: string): { icon: string; color: string } {
  return Object.hasOwn(attachmentTypeIcons, type)
    ? (attachmentTypeIcons[type] ?? { icon: "fa-file", color: "text-secondary" })
    : { icon: "fa-file", color: "text-secondary" };
}

/** A relative service address downloads through the signed-in client; anything else opens outside. */
export function isServiceDownload(downloadUrl: string): boolean {
  return downloadUrl.startsWith("/") && !downloadUrl.startsWith("//");
}
