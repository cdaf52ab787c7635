/**
 * A wheel over a focused number field scrolls the page instead of changing the
 * value: the field loses focus before the browser applies the wheel to it.
 */
export function blurNumberInputsOnWheel(doc: Document = document): () => void {
  const onWheel = (event: WheelEvent) => {
    const focused = doc.activeElement;
    if (isNumberInput(focused) && event.target === focused) {
      focused.blur();
    }
  };
  doc.addEventListener("wheel", onWheel, { passive: true });
  return () => doc.removeEventListener("wheel", onWheel);
}

function isNumberInput(element: Element | null): element is HTMLInputElement {
  return element?.tagName === "INPUT" && (element as HTMLInputElement).type === "number";
}
