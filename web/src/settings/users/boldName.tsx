import type { ReactNode } from "react";

const MARK = "\u0001";

/** A translated sentence with its `{{name}}` shown in bold. */
export function withBoldName(translateWithName: (name: string) => string, name: string): ReactNode {
  const [before = "", ...rest] = translateWithName(MARK).split(MARK);
  return (
    <>
      {before}
      <strong>{name}</strong>
      {rest.join(name)}
    </>
  );
}
