export const TITLE_BAR_ID = "app-titlebar";

/** Marks the page for the client's own title bar and adds the element it renders into. */
export function prepareTitleBarMount(doc: Document = document): void {
  doc.documentElement.classList.add("has-titlebar");
  if (doc.getElementById(TITLE_BAR_ID)) return;
  const mount = doc.createElement("div");
  mount.id = TITLE_BAR_ID;
  doc.body.insertBefore(mount, doc.body.firstChild);
}
