import { useEffect, useRef, useState } from "react";

/** Rows drawn at first, and added each time the end of the table comes near the view. */
export const rowsPerStep = 30;

/**
 * How many of `total` rows to draw: a first step, then one more whenever the returned sentinel
 * element comes within 600 px of the view. Keeps a long pile's first paint short.
 */
export function useGrowingWindow(total: number) {
  const [limit, setLimit] = useState(rowsPerStep);
  const sentinel = useRef<HTMLTableRowElement>(null);
  const more = limit < total;
  useEffect(() => {
    const element = sentinel.current;
    if (!more || element === null || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver(
      (seen) => {
        if (seen.some((entry) => entry.isIntersecting)) setLimit((current) => current + rowsPerStep);
      },
      { rootMargin: "600px 0px" },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [more, limit]);
  return { limit, sentinel, more };
}
