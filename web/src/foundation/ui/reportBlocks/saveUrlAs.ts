/** Saves an address under a file name through a temporary link that is added, clicked and removed. */
export function saveUrlAs(url: string, fileName: string): void {
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.style.display = "none";
  document.body.append(link);
  link.click();
  link.remove();
}
