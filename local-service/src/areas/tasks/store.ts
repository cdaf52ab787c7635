import { taskSeed, type StoredTask } from "./seed.js";
export { taskUsers } from "./seed.js";

let tasks: StoredTask[] = taskSeed();
let nextId = 1000;
let nextEntryId = 1000;

export function resetTasks(): void {
  tasks = taskSeed();
  nextId = 1000;
  nextEntryId = 1000;
}

export const allTasks = (): StoredTask[] => tasks;
export const findTask = (id: number): StoredTask | undefined => tasks.find((task) => task.id === id);
export const newEntryId = (): number => ++nextEntryId;

export function addTask(fields: Omit<StoredTask, "id">): StoredTask {
  const created = { ...fields, id: ++nextId };
  tasks.push(created);
  return created;
}

export function removeTask(id: number): boolean {
  const before = tasks.length;
  tasks = tasks.filter((task) => task.id !== id);
  return tasks.length < before;
}
