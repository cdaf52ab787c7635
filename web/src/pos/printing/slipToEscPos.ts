import { EscPosBuilder } from "./escPosBuilder";

function hasClass(element: Element, name: string): boolean {
  return element.classList.contains(name);
}

function textOf(node: Node): string {
  return (node.textContent ?? "").trim();
}

function isStrong(element: Element): boolean {
  if (element.tagName === "STRONG") return true;
  const children = element.children;
  return (
    children.length === 1 && children[0]?.tagName === "STRONG" && textOf(children[0]) === textOf(element)
  );
}

function holdsBlocks(element: Element): boolean {
  for (const child of element.children) {
    if (child.tagName === "DIV" || child.hasAttribute("data-qr")) return true;
  }
  return false;
}

/** Writes the receipt element's children to the builder, by the layout's class names. */
export function receiptToEscPos(element: Element, builder: EscPosBuilder, centred: boolean): void {
  const blockAlignment = centred ? "center" : "left";
  builder.align(blockAlignment);
  for (const node of element.childNodes) {
    if (node.nodeType === Node.TEXT_NODE) {
      const text = textOf(node);
      if (text !== "") builder.text(text);
      continue;
    }
    if (!(node instanceof Element)) continue;
    const qr = node.getAttribute("data-qr");
    if (hasClass(node, "pos-slip__rule")) {
      builder.rule();
    } else if (qr) {
      builder.align("center").qr(qr).align(blockAlignment);
    } else if (hasClass(node, "pos-slip__row")) {
      const [label, amount] = node.children;
      const strong = node.querySelector("strong") !== null;
      if (strong) builder.bold(true);
      builder.row(label ? textOf(label) : "", amount ? textOf(amount) : "");
      if (strong) builder.bold(false);
    } else if (hasClass(node, "pos-slip__title")) {
      builder.align("center").bold(true).tall(true).text(textOf(node)).tall(false).bold(false);
      builder.align(blockAlignment);
    } else if (holdsBlocks(node)) {
      receiptToEscPos(node, builder, centred || hasClass(node, "pos-slip__center"));
      builder.align(blockAlignment);
    } else {
      const strong = isStrong(node);
      if (hasClass(node, "pos-slip__center")) builder.align("center");
      builder.bold(strong).text(textOf(node));
      if (strong) builder.bold(false);
      builder.align(blockAlignment);
    }
  }
}

/** The whole slip as one print job: its content, four lines of feed and a cut. */
export function slipToEscPos(slip: Element, columns: number): Uint8Array {
  const builder = new EscPosBuilder(columns);
  receiptToEscPos(slip, builder, false);
  return builder.feed(4).cut().bytes();
}
