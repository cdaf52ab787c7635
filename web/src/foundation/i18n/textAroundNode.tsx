import type { ReactNode } from "react";

const marker = "\u0000value\u0000";

/**
 * A translated text in which one interpolated value is drawn as an element of its own (a masked
 * amount, a link): `translateWith` receives the text to interpolate in that value's place.
 */
export function textAroundNode(translateWith: (placeholder: string) => string, node: ReactNode): ReactNode {
  const text = translateWith(marker);
  const at = text.indexOf(marker);
  if (at < 0) return text;
  return (
    <>
      {text.slice(0, at)}
      {node}
      {text.slice(at + marker.length)}
    </>
  );
}
