import type { ReactNode } from "react";

export type StatCardProps = { label: ReactNode; value: ReactNode; sub?: ReactNode };

/** One figure in a bordered card: the label small, the value large, an optional line below. */
export function StatCard({ label, value, sub }: StatCardProps) {
  return (
    <div className="col-6 col-md-4 col-xl-3">
      <div className="card h-100">
        <div className="card-body">
          <div className="small text-muted">{label}</div>
          <div className="fs-4 fw-bold">{value}</div>
          {sub !== undefined && sub !== null && <div className="small text-muted">{sub}</div>}
        </div>
      </div>
    </div>
  );
}
