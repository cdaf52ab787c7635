import { Badge } from "../../foundation/ui/Badge";

export type AccountNameBadgeProps = { name: string };

/** The account a contact belongs to, as a header badge. */
export function AccountNameBadge({ name }: AccountNameBadgeProps) {
  return (
    <Badge className="d-inline-flex align-items-center gap-1">
      <i className="fas fa-building" aria-hidden="true" />
      {name}
    </Badge>
  );
}
