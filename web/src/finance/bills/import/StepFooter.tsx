import type { ReactNode } from "react";

export type StepFooterProps = { start?: ReactNode; end: ReactNode };

/** The buttons under a step: going back on the left, going on on the right. */
export function StepFooter({ start, end }: StepFooterProps) {
  return (
    <div className="d-flex justify-content-between align-items-center gap-2 mt-4 pt-3 border-top">
      <div className="d-flex gap-2">{start}</div>
      <div className="d-flex gap-2">{end}</div>
    </div>
  );
}
