type CostCenterLink = { id: string; parentCostCenterId: string | null };

/**
 * The cost centres a centre may sit below: every other one except those below it at any depth,
 * since choosing one of them would turn the tree into a loop. A new centre (null) may sit below any.
 */
export function costCenterParentChoices<C extends CostCenterLink>(
  centers: readonly C[],
  centerId: string | null,
): C[] {
  if (centerId === null) return [...centers];
  const excluded = new Set([centerId]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const center of centers) {
      if (
        center.parentCostCenterId !== null &&
        excluded.has(center.parentCostCenterId) &&
        !excluded.has(center.id)
      ) {
        excluded.add(center.id);
        grew = true;
      }
    }
  }
  return centers.filter((center) => !excluded.has(center.id));
}
