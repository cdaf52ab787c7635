import type { ReactNode } from "react";
import { classNames } from "./Button";

export type CardProps = {
  title?: ReactNode;
  actions?: ReactNode;
  eyebrow?: ReactNode;
  padding?: "md" | "none";
  className?: string;
  children?: ReactNode;
};

export function Card({ title, actions, eyebrow, padding = "md", className, children }: CardProps) {
  const hasHeader = title !== undefined || actions !== undefined || eyebrow !== undefined;
  return (
    <div className={classNames("card", className)}>
      {hasHeader && (
        <div className="card-header d-flex align-items-center gap-2">
          <div className="me-auto min-w-0">
            {eyebrow !== undefined && <div className="qv-eyebrow">{eyebrow}</div>}
            {title !== undefined && <div className="fw-medium">{title}</div>}
          </div>
          {actions !== undefined && <div className="d-flex gap-2">{actions}</div>}
        </div>
      )}
      <div className={classNames("card-body", padding === "none" && "p-0")}>{children}</div>
    </div>
  );
}

export type TableFrameProps = { className?: string; children?: ReactNode };

/** The data-table frame around a hand-made table. */
export function TableFrame({ className, children }: TableFrameProps) {
  return <div className={classNames("data-table", className)}>{children}</div>;
}
