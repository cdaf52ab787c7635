export type TaskAccountBadgeProps = { name: string | null };

/** The account a task belongs to, as a header badge. */
export function TaskAccountBadge({ name }: TaskAccountBadgeProps) {
  if (!name) return null;
  return (
    <span className="badge text-bg-light">
      <i className="fas fa-building me-1" aria-hidden="true" />
      {name}
    </span>
  );
}
