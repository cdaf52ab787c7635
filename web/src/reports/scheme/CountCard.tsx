import type { ReactNode } from "react";

const variants = ["secondary", "success", "warning", "danger", "info", "muted"] as const;
export type CountVariant = (typeof variants)[number];

/** The variant's class stem; an unknown variant reads as `secondary`. */
export function countVariant(variant: string | undefined): CountVariant {
  return (variants as readonly string[]).includes(variant ?? "") ? (variant as CountVariant) : "secondary";
}

export type CountCardProps = { label: ReactNode; figure: ReactNode; variant?: string };

/** A large figure in a card with a coloured left border. */
export function CountCard({ label, figure, variant }: CountCardProps) {
  const tone = countVariant(variant);
  const border = tone === "muted" ? "border-light" : `border-${tone}`;
  const text = tone === "muted" ? "text-secondary" : `text-${tone}`;
  return (
    <div className={`card report-count-card border-start border-4 ${border}`}>
      <div className="card-body">
        <div className="small text-muted">{label}</div>
        <div className={`fs-3 fw-bold ${text}`}>{figure}</div>
      </div>
    </div>
  );
}
