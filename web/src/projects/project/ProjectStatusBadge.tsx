import { Badge, type Tone } from "../../foundation/ui/Badge";
import { projectStatusLabel } from "../model/vocabulary";

const tones: Record<string, Tone> = {
  draft: "neutral",
  active: "info",
  completed: "success",
  inactive: "neutral",
  onhold: "warning",
};

export type ProjectStatusBadgeProps = { status: string | null };

/** A project's status in its colour; "—" without one. */
export function ProjectStatusBadge({ status }: ProjectStatusBadgeProps) {
  if (status === null || status === "") return <>—</>;
  return (
    <Badge tone={tones[status] ?? "neutral"} className={status === "inactive" ? "text-muted" : undefined}>
      {projectStatusLabel(status)}
    </Badge>
  );
}
